/*
 * Turns its object toward the target late in the frame, at once or at a limited rate.
 */
#include "platform/kits/character/camera/face_target.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(FaceTarget, FIELDS(target, turnSpeed, staysLevel));

void FaceTarget::OnLateFrame()
{
    if (!target)
        return;
    const Vec3 toTarget = target->Position() - Owner().Position();
    const Vec3 heading = Normalized(staysLevel ? Flat(toTarget) : toTarget);
    // A target at the same spot gives no direction, so the present rotation stays.
    if (heading == Vec3())
        return;
    const Quat facing = LookRotation(heading);
    Owner().SetRotation(turnSpeed > 0 ? RotateTowards(Owner().Rotation(), facing, turnSpeed * Time::Delta()) : facing);
}

}  // namespace Quorvath
