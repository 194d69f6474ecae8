#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "spawner/areas/flex_collider.h"

namespace Quorvath {

/// Shows a set of objects only while the player is within a radius.
class RangedActivate : public Component {
public:
    static constexpr float ArmDelay = 1;

    /// The trigger's radius, in world units.
    float _activateRange = 30;
    std::vector<Ref<Object>> _activateObjects;
    Ref<FlexCollider> _collider;
    /// The player is inside.
    bool _isTriggered = false;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine ArmTrigger();
    bool IsPlayer(const Collider& other) const;
    void ShowObjects(bool show);
};

}  // namespace Quorvath
