/*
 * Turns input axes into motion in four independent ways: a damped rotation, a direct change of
 * position, a walk through the character body, and a camera that blends towards its target. The
 * two player movers share one steering helper, which follows the object's own right and forward.
 */
#include "game/smartband/demo_movers.h"

#include "platform/input/input.h"
#include "platform/physics/character_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// Where the two axes point on an object's own level.
Vec3 Steering(const Object& object, std::string_view sideways, std::string_view forward)
{
    return object.Right() * Input::Axis(sideways) + object.Forward() * Input::Axis(forward);
}

}  // namespace

REFLECT(simple_mouse_rotation,
        FIELDS(rotationRange, rotationSpeed, dampingTime, autoZeroVerticalOnMobile, autoZeroHorizontalOnMobile));
REFLECT(test_player_moove, FIELDS(speed));
REFLECT(PlayerMove, FIELDS(horizontalInputName, verticalInputName, movementSpeed));
REFLECT(cameraFollow, FIELDS(TargetOB, Z, offSet, SmootFactor));

void simple_mouse_rotation::OnFrame()
{
    if (!Input::Held("Mouse1"))
        return;
    wanted_ += Vec2(Input::Axis("Mouse Y"), Input::Axis("Mouse X")) * rotationSpeed;
    // With a range of 70, each angle stays between -35 and 35 degrees around the starting
    // rotation.
    wanted_ = glm::clamp(wanted_, rotationRange * -0.5f, rotationRange * 0.5f);
    // The exponential keeps the catching up independent of the frame rate: with a damping time of
    // 0.05, a frame of 0.05 seconds covers about 63 percent of the gap. A time of zero jumps
    // straight there and avoids the division.
    shown_ = Lerp(shown_, wanted_, dampingTime > 0 ? 1 - std::exp(-Time::Delta() / dampingTime) : 1);
    Owner().SetLocalRotation(rest_ * Euler(-shown_.x, shown_.y, 0));
}

void test_player_moove::OnPhysicsStep()
{
    Owner().SetPosition(Owner().Position() + Steering(Owner(), "Horizontal", "Vertical") * (speed * Time::Delta()));
}

void PlayerMove::OnFrame()
{
    Owner().Get<CharacterBody>()->SimpleMove(Steering(Owner(), horizontalInputName, verticalInputName) * movementSpeed);
}

void cameraFollow::OnLateFrame()
{
    const Vec3 raised = Owner().Position() + WorldUp * offSet;
    // At a factor of 1, a frame of 0.02 seconds closes 2 percent of the gap.
    Owner().SetPosition(Lerp(raised, TargetOB->Position() + Z, Time::Delta() * SmootFactor));
    Owner().LookAt(TargetOB->Position());
}

}  // namespace Quorvath
