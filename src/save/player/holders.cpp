/*
 * Switches the parts of a player or an enemy on and off for code that holds only the character's
 * holders component. Player requests go to the HUD, equipment window, body, feet triggers, head
 * camera and weapon holster; enemy requests go to the floating UI and the AI's passive flag. The
 * work happens within the call, except for two effects left to named delayed routines: switching
 * the head camera off again and the delayed weapon lock. Body parts, feet triggers, inventory
 * pages and the quick-view camera are used without a check, so those references must be set.
 */
#include "save/player/holders.h"

#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/character/health/ragdoll.h"
#include "platform/kits/character/inventory/inventory_window.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/ui/fading_canvas.h"
#include "platform/kits/character/weapons/holster.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/player_effects.h"
#include "save/player/player_light.h"

namespace Quorvath {

REFLECT(vInventoryDisplay, FIELDS(equipHolder, itemsHolder), OPERATIONS(Show_Equipment, Show_Items, Hide_All));
REFLECT(Ruvo_Holders,
        FIELDS(createInstance, bodyObjs, feetTrigs, equipBlock, equipWindow, hud, headCam, invDisplay, playerEffects,
               playerLight, drawHide, inventory, ragdoll, vThirdPerCont, drawHideWait),
        OPERATIONS(HUD_State, HUD_StateNoCheck, EquipWindow_State, EquipWindow_Lock, EquipBlock_State, Body_State,
                   Feet_State, HeadCam_State, HeadCam_QuickView, HideWeapons, DrawHide_State, DrawHide_StateWait));
REFLECT(Ruvo_AIHolders, FIELDS(aiCont, lockOnTrans, hideOnStart, enemyUI),
        OPERATIONS(StartInit, PassiveState, ShowEnemyUI, HideEnemyUI));

// Sets both pages on every call, so showing one hides the other and passing false twice closes
// both.
void vInventoryDisplay::ShowPages(bool items, bool equipment)
{
    itemsHolder->SetActive(items);
    equipHolder->SetActive(equipment);
}

void Ruvo_Holders::OnCreate()
{
    // Only a component flagged with createInstance becomes the shared one; if several are flagged,
    // the last one created replaces the others.
    if (createInstance)
        instance = this;
}

// Applies `state` to the HUD directly, without the settings lookup that HUD_State makes.
void Ruvo_Holders::HUD_StateNoCheck(bool state)
{
    ShowIfSet(hud, state);
    EquipWindow_State(state);
}

void Ruvo_Holders::EquipWindow_State(bool state)
{
    // The window fades only while the player controller's own object is active; otherwise the
    // request is dropped, not kept for later.
    if (!equipWindow || !vThirdPerCont || !vThirdPerCont->Owner().IsActiveSelf())
        return;
    if (state)
        equipWindow->FadeIn();
    else
        equipWindow->FadeOut();
}

void Ruvo_Holders::EquipWindow_Lock(bool state)
{
    if (inventory)
        inventory->equipLocked = state;
}

void Ruvo_Holders::EquipBlock_State(bool state)
{
    ShowIfSet(equipBlock, state);
}

void Ruvo_Holders::Body_State(bool state)
{
    for (const Ref<Object>& part : bodyObjs)
        part->SetActive(state);
}

void Ruvo_Holders::Feet_State(bool state)
{
    for (const Ref<SphereCollider>& foot : feetTrigs)
        foot->SetEnabled(state);
}

void Ruvo_Holders::HeadCam_State(bool state)
{
    ShowIfSet(headCam, state);
}

void Ruvo_Holders::HeadCam_QuickView()
{
    constexpr float ViewTime = 0.1f;
    headCam->SetActive(true);
    // The camera stays on when this returns, and the routine turns it off after 0.1. HeadCam_State
    // may be called in between, but the pending switch-off still follows.
    Start("HeadCamQuickViewBuff", After(ViewTime, [this] { headCam->SetActive(false); }));
}

void Ruvo_Holders::HideWeapons()
{
    Forward(drawHide, &Holster::HideWeapons, false);
}

void Ruvo_Holders::DrawHide_State(bool state)
{
    Forward(drawHide, &Holster::LockInput, state);
}

// `state` is captured now and applied through DrawHide_State once drawHideWait has passed. The
// wait is read here, so a later change to drawHideWait does not move a routine already started.
// Without a holster nothing is scheduled.
void Ruvo_Holders::DrawHide_StateWait(bool state)
{
    if (drawHide)
        Start("DrawHideBuff", After(drawHideWait, [this, state] { DrawHide_State(state); }));
}

void Ruvo_AIHolders::StartInit()
{
    // With hideOnStart off, the enemy UI keeps whatever visibility it had in the scene.
    if (hideOnStart)
        HideEnemyUI();
}

void Ruvo_AIHolders::PassiveState(bool state)
{
    if (aiCont)
        aiCont->passiveToDamage = state;
}

void Ruvo_AIHolders::ShowEnemyUI()
{
    ShowIfSet(enemyUI, true);
}

void Ruvo_AIHolders::HideEnemyUI()
{
    ShowIfSet(enemyUI, false);
}

}  // namespace Quorvath
