/*
 * Saves and loads the player's inventory through its Backpack and shows an icon after a save. At
 * scene start StartInit looks for the missing references, partly after short waits, and
 * LoadAtStart requests the delayed load once a backpack is known. Resetting is separate and works
 * on the inventory file alone.
 */
#include "save/manager/save_lite.h"

#include "platform/kits/character/inventory/backpack.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/manager/save_file.h"
#include "save/player/current_player.h"

namespace Quorvath {

REFLECT(vSaveIndicator, FIELDS(saveIcon, createInstance, showTime, locked), OPERATIONS(SaveIcon_Show));
REFLECT(vSaveLite, FIELDS(useDebug, autoFind, loadOnStart, loadDelay, useSaveIndicator, gameCont, itemMan, saveIndic),
        OPERATIONS(StartInit, Inventory_Save, Inventory_Load, Inventory_LoadDelayed, ItemManager_Find, ItemManager_Grab,
                   ItemManager_Catch, ItemManager_Assign, ItemManager_Clear, SaveIndicator_Find, SaveIndicator_Assign,
                   SaveIndicator_Clear));
REFLECT(InvReset, FIELDS(invName), OPERATIONS(Inventory_Reset));

// The last indicator created with createInstance set is the one that SaveIndicator_Find gets.
void vSaveIndicator::OnCreate()
{
    if (createInstance)
        instance = this;
}

void vSaveIndicator::SaveIcon_Show()
{
    // Off and on again, so that whatever the icon plays starts over.
    saveIcon->SetActive(false);
    saveIcon->SetActive(true);
    // A second save while the icon shows begins the full showTime again.
    Restart("SaveIconBuff", SaveIconBuff());
}

Routine vSaveIndicator::SaveIconBuff()
{
    // Game time stands still at scale 0, so a paused game needs the real clock for the icon to
    // disappear.
    co_await (Time::Scale() == 1 ? Seconds(showTime) : RealSeconds(showTime));
    saveIcon->SetActive(false);
}

void vSaveLite::StartInit()
{
    constexpr float IndicatorWait = 0.2f;

    // With autoFind off nothing is loaded at start either, even if loadOnStart is set.
    if (!autoFind)
        return;
    if (useSaveIndicator && !saveIndic)
        Start("SaveInd_FindBuff", After(IndicatorWait, [this] { SaveIndicator_Find(); }));
    if (!gameCont)
        Start("GameCont_FindBuff", GameCont_FindBuff());
    LoadAtStart();
}

// Tries once; without a controller by then, the search ends.
Routine vSaveLite::GameCont_FindBuff()
{
    constexpr float FindWait = 0.1f;
    co_await Seconds(FindWait);
    if (CatchInstance(gameCont))
        LoadAtStart();
}

void vSaveLite::LoadAtStart()
{
    // A backpack assigned beforehand is kept.
    if (gameCont && !itemMan)
        ItemManager_Grab();
    if (itemMan && loadOnStart)
        Inventory_LoadDelayed();
}

void vSaveLite::Inventory_Save()
{
    if (!itemMan)
        return;
    // Without a backpack this is not reached, so the icon never announces a save that did not
    // happen.
    itemMan->Save();
    if (useSaveIndicator)
        Forward(saveIndic, &vSaveIndicator::SaveIcon_Show);
}

void vSaveLite::Inventory_Load()
{
    Forward(itemMan, &Backpack::Load);
}

void vSaveLite::Inventory_LoadDelayed()
{
    Start("LoadDelayed", After(loadDelay, [this] { Inventory_Load(); }));
}

void vSaveLite::ItemManager_Find()
{
    if (const Ref<Object> player = CurrentPlayer({}))
        ItemManager_Catch(player);
}

void vSaveLite::ItemManager_Grab()
{
    if (const Ref<Object> player = CurrentPlayer(gameCont))
        ItemManager_Catch(player);
}

// Needs a player that is not empty, which both callers check.
void vSaveLite::ItemManager_Catch(Ref<Object> player)
{
    itemMan = player->Get<Backpack>();
}

void InvReset::Inventory_Reset() const
{
    DeleteSavedFile(InventoryPath(invName));
}

}  // namespace Quorvath
