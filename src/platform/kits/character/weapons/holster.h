#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Draws, changes and puts away the player's weapons, guns and melee weapons alike.
class Holster : public Component {
public:
    GenericInput drawInput{"H", "", ""};
    GenericInput nextWeaponInput{"Q", "RB", "RB"};
    /// Seconds that it takes to put a weapon away, unless that is asked for at once.
    float hideTime = 0.25f;
    bool isInputLocked = false;

    void LockInput(bool locked) { isInputLocked = locked; }
    void DrawWeapons();
    /// Lets a reload finish first.
    void HideWeapons(bool immediately);
    /// Waits for no reload.
    void ForceHideWeapons(bool immediately);

    void OnFrame() override;

private:
    bool IsAllowed() const;
    Routine PutAway(bool immediately, bool waitsForReload);
};

}  // namespace Quorvath
