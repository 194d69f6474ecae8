#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// The points that AIs walk between.
class PatrolRoute : public Component {
public:
    /// Its children when left empty.
    std::vector<Ref<Object>> points;
    /// Visits them in any order rather than in turn.
    bool isRandom = false;

    /// The index of the point to visit after `last`, or of the nearest one when that is -1; -1 when there are none.
    int Next(int last, Vec3 from) const;

    void OnCreate() override;
};

}  // namespace Quorvath
