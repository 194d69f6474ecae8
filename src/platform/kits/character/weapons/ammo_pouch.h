#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

struct AmmoStock {
    int id = 0;
    int amount = 0;
};

/// The spare rounds that a character carries, by ammunition id.
class AmmoPouch : public Component {
public:
    std::vector<AmmoStock> stocks;

    int AmountOf(int id) const;
    void AddAmmo(int id, int amount);
    /// Returns how many it could give.
    int TakeAmmo(int id, int wanted);
};

}  // namespace Quorvath
