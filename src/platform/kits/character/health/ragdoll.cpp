/*
 * Fakes a fall by tilting the figure between its stored upright pose and lying flat. Collapse and
 * KnockDown run the same named routine, so a new call replaces the old one and goes on from the
 * current tilt. The down flag is set until the figure is fully upright again.
 */
#include "platform/kits/character/health/ragdoll.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr std::string_view Toppling = "Topple";
constexpr float LyingPitch = -90;
/// Half the thickness of a body, which keeps its back out of the ground.
constexpr float LyingLift = 0.15f;

}  // namespace

REFLECT(Ragdoll, PRIORITY(-40), FIELDS(figure, fallTime, downTime), OPERATIONS(IsDown, Collapse, KnockDown, Restore));

void Ragdoll::OnCreate()
{
    if (!figure && Owner().ChildCount() > 0)
        figure = Owner().Child(0);
    if (figure)
        upright_ = figure->LocalPose();
}

void Ragdoll::OnDisable()
{
    Restore();
}

void Ragdoll::Collapse()
{
    // Also replaces a knock-down under way, so one who dies on the ground does not get up.
    if (IsRunning())
        Restart(Toppling, Topple(false));
}

void Ragdoll::KnockDown()
{
    if (IsRunning() && !isDown_)
        Restart(Toppling, Topple(true));
}

void Ragdoll::Restore()
{
    if (!isDown_)
        return;
    // Stopped first, or the routine would go on tilting the figure after the reset.
    StopRoutine(Toppling);
    SetTilt(0);
    isDown_ = false;
}

Routine Ragdoll::Topple(bool getsUp)
{
    isDown_ = true;
    co_await Tilt(1);
    if (!getsUp)
        co_return;
    co_await Seconds(downTime);
    co_await Tilt(0);
    isDown_ = false;
}

Routine Ragdoll::Tilt(float to)
{
    while (tilt_ != to) {
        co_await NextFrame();
        // A step is the share of fallTime that has passed, and 0 or less jumps straight to the
        // goal.
        SetTilt(fallTime > 0 ? MoveTowards(tilt_, to, Time::Delta() / fallTime) : to);
    }
}

void Ragdoll::SetTilt(float tilt)
{
    tilt_ = tilt;
    if (!figure)
        return;
    // Squared, so that it gathers speed as a falling body does.
    const float fallen = tilt * tilt;
    // At a tilt of 0.5, fallen is 0.25: a pitch of -22.5 degrees and a lift of 0.0375.
    figure->SetLocalPose({upright_.position + WorldUp * (LyingLift * fallen),
                          Euler(LyingPitch * fallen, 0, 0) * upright_.rotation, upright_.scale});
}

}  // namespace Quorvath
