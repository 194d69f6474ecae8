/*
 * Keeps currentTarget on one living object among those that are tagged, in range and in clear
 * view. UpdateTargeting makes the first choice by the smallest angle from the middle of the view,
 * and ChangeTarget steps through the same candidates in order of bearing. InitTargeting finds the
 * camera that bearings are measured against; without one, the owner's own facing serves.
 */
#include "platform/kits/character/camera/target_lock.h"

#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/health/character.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Quorvath {

namespace {

/// A target is kept until it is this many ranges away, so that one at the edge does not flicker.
constexpr float KeepFactor = 1.5f;
constexpr float UsualHeight = 1.8f;

}  // namespace

REFLECT(TargetLock, FIELDS(range, targetTags, obstacles, currentTarget),
        OPERATIONS(InitTargeting, UpdateTargeting, ResetTargeting, IsTargetAlive, ChangeTarget));

void TargetLock::InitTargeting()
{
    ResetTargeting();
    if (const Ref<FollowCamera> camera = Find<FollowCamera>(Inactive::Include))
        view_ = camera->Owner();
}

void TargetLock::UpdateTargeting(bool locking)
{
    if (locking && IsTargetAlive())
        return;
    ResetTargeting();
    if (!locking)
        return;
    for (const Ref<Object>& target : PossibleTargets())
        if (!currentTarget || std::abs(BearingOf(*target)) < std::abs(BearingOf(*currentTarget)))
            currentTarget = target;
}

bool TargetLock::IsTargetAlive() const
{
    // Sight is not tested here, so a target that steps behind a wall stays locked. With a range of
    // 20 it is kept up to 30 away.
    return IsAlive(currentTarget) && Distance(Owner().Position(), currentTarget->Position()) <= range * KeepFactor;
}

Routine TargetLock::ChangeTarget(int step)
{
    const std::vector<Ref<Object>> targets = PossibleTargets();
    if (targets.empty())
        co_return;
    const int count = Count(targets);
    // In C++ a negative step leaves a negative remainder, and adding twice the count lifts the sum
    // above zero: with three targets, index 0 and step -1 give (0 - 1 + 6) % 3 = 2, the last one.
    const Ref<Object> next = At(targets, (IndexOf(targets, currentTarget) + step % count + 2 * count) % count);
    if (std::exchange(currentTarget, next) != next)
        SetTarget();
}

std::vector<Ref<Object>> TargetLock::PossibleTargets() const
{
    std::vector<Ref<Object>> targets;
    for (const std::string& tag : targetTags)
        for (const Ref<Object>& target : FindAllByTag(tag))
            if (Distance(Owner().Position(), target->Position()) <= range && IsAlive(target) &&
                HasClearView(Owner(), *target, obstacles))
                targets.push_back(target);
    std::stable_sort(targets.begin(), targets.end(), [this](const Ref<Object>& left, const Ref<Object>& right) {
        return BearingOf(*left) < BearingOf(*right);
    });
    return targets;
}

float TargetLock::BearingOf(const Object& target) const
{
    const Object& view = view_ ? *view_ : Owner();
    // The direction runs from the owner, not from the camera; the camera only supplies the zero.
    return DeltaAngle(Yaw(view.Forward()), Yaw(target.Position() - Owner().Position()));
}

Vec2 TargetLock::MarkerPoint(const Object& target, const Canvas& canvas, const Camera& camera, float height)
{
    const Ref<Collider> collider = target.Get<Collider>();
    const Bounds body = collider ? collider->WorldBounds()
                                 : Bounds{target.Position() + WorldUp * (UsualHeight / 2), WorldUp * UsualHeight};
    return canvas.ScreenToOffset(Vec2(camera.WorldToScreen(body.center + WorldUp * (body.size.y * height))));
}

}  // namespace Quorvath
