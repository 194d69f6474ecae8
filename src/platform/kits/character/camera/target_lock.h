#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class Camera;
class Canvas;

/// The base of a lock-on: finds the living targets around its object and keeps one of them as the current one.
class TargetLock : public Component {
public:
    float range = 20;
    std::vector<std::string> targetTags{"Enemy", "Boss"};
    /// What hides a target.
    LayerMask obstacles = LayerMask::Of(Layers::Default);
    Ref<Object> currentTarget;

    /// Starts without a target, and takes the scene's follow camera as its point of view.
    void InitTargeting();
    /// True chooses the target nearest to the middle of the view, unless there is one already; false lets it go.
    void UpdateTargeting(bool locking);
    void ResetTargeting() { currentTarget = {}; }
    /// False also for one that has got far out of range.
    bool IsTargetAlive() const;
    /// Steps to the target on the right (1) or on the left (-1), then calls SetTarget.
    Routine ChangeTarget(int step);

    /// Called when ChangeTarget has chosen another target.
    virtual void SetTarget() {}

    /// Where a target shows on a canvas, measured from the canvas's middle. `height` lifts the point above the target's
    /// own middle, by that share of its height.
    static Vec2 MarkerPoint(const Object& target, const Canvas& canvas, const Camera& camera, float height);

private:
    /// From left to right.
    std::vector<Ref<Object>> PossibleTargets() const;
    float BearingOf(const Object& target) const;

    Ref<Object> view_;
};

}  // namespace Quorvath
