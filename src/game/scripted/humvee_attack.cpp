/*
 * Shoots at once, then waits and counts the targets again before the next shot.
 */
#include "game/scripted/humvee_attack.h"

#include "platform/kits/character/weapons/gun.h"
#include "platform/kits/sensor/range_sensor.h"
#include "platform/kits/tween/tween.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(HumveeAttack, FIELDS(humveeWeaponScript, rangeSensor, waitToAttack, humveeRigidBody),
        OPERATIONS(StartHumveeAttack, HumveeAttackStart));

void HumveeAttack::StartHumveeAttack()
{
    Start("HumveeAttackStart", HumveeAttackStart());
}

Routine HumveeAttack::HumveeAttackStart()
{
    // Zero targets, or two, end the routine for good; a new call to StartHumveeAttack has to start
    // it again.
    while (rangeSensor->Detections().size() == 1) {
        humveeWeaponScript->Shoot();
        co_await Tween::Delay(waitToAttack);
    }
}

}  // namespace Quorvath
