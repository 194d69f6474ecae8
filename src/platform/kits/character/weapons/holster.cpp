/*
 * Turns two inputs and outside requests into calls on the arsenal. Putting away may take time, so
 * it runs as a routine under one name: a new request replaces the pending one, and drawing cancels
 * it.
 */
#include "platform/kits/character/weapons/holster.h"

#include "platform/kits/character/inventory/inventory_window.h"
#include "platform/kits/character/player/combat_input.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr std::string_view PuttingAway = "PutAway";

}  // namespace

REFLECT(Holster, FIELDS(drawInput, nextWeaponInput, hideTime, isInputLocked),
        OPERATIONS(LockInput, DrawWeapons, HideWeapons, ForceHideWeapons));

void Holster::OnFrame()
{
    // When both inputs are pressed in one frame, this one wins.
    const bool wantsNext = nextWeaponInput.WasPressed();
    if (!(wantsNext || drawInput.WasPressed()) || !IsAllowed())
        return;
    const Ref<Arsenal> arsenal = Owner().Get<Arsenal>();
    if (!arsenal)
        return;
    // A pending routine would end in SetDrawn(false) and put away what is drawn here.
    StopRoutine(PuttingAway);
    if (wantsNext)
        arsenal->SelectNext();
    else
        arsenal->SetDrawn(!arsenal->IsDrawn());
}

bool Holster::IsAllowed() const
{
    const Ref<CombatInput> input = Owner().Get<CombatInput>();
    // An inactive window is found too, so its equipLocked counts even then. Without a window or a
    // CombatInput, that check passes.
    const Ref<InventoryWindow> window = Find<InventoryWindow>(Inactive::Include);
    return !isInputLocked && (!input || input->IsFree()) && !(window && window->equipLocked);
}

void Holster::DrawWeapons()
{
    StopRoutine(PuttingAway);
    if (const Ref<Arsenal> arsenal = Owner().Get<Arsenal>())
        arsenal->SetDrawn(true);
}

void Holster::HideWeapons(bool immediately)
{
    Restart(PuttingAway, PutAway(immediately, true));
}

void Holster::ForceHideWeapons(bool immediately)
{
    Restart(PuttingAway, PutAway(immediately, false));
}

// The two flags are independent: HideWeapons(true) during a reload still waits for it, and skips
// only hideTime.
Routine Holster::PutAway(bool immediately, bool waitsForReload)
{
    const Ref<Arsenal> arsenal = Owner().Get<Arsenal>();
    if (!arsenal)
        co_return;
    // The gun is asked for anew each frame, so the wait also ends when it is put away or another
    // weapon is chosen.
    while (waitsForReload && arsenal->GunInHand() && arsenal->GunInHand()->IsReloading())
        co_await NextFrame();
    // In real time, because the menus that ask for it may also freeze the game.
    if (!immediately && Owner().IsActive())
        co_await RealSeconds(hideTime);
    arsenal->SetDrawn(false);
}

}  // namespace Quorvath
