#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// The base of the adapters that let spawners place along a spline: 0 is its start and 1 its end.
class BaseSpline : public Component {
public:
    virtual float GetLength();
    /// The point at a fraction of the way along, from 0 at the start to 1 at the end.
    virtual Vec3 GetWorldPosition(float distance);
};

}  // namespace Quorvath
