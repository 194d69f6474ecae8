#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Gun;
class RangeSensor;
class RigidBody;

/// A vehicle's gunner, who fires for as long as exactly one target is in range.
class HumveeAttack : public Component {
public:
    Ref<Gun> humveeWeaponScript;
    Ref<RangeSensor> rangeSensor;
    /// Seconds between shots.
    float waitToAttack = 0;
    Ref<RigidBody> humveeRigidBody;

    void StartHumveeAttack();
    Routine HumveeAttackStart();
};

}  // namespace Quorvath
