/*
 * Applies a chest's state to its scene objects and, through separate calls, reports it to the
 * registry. The showing methods do not report and the reporting methods change nothing on the
 * chest, so a binding that needs both calls both.
 */
#include "world/objects/chest_cont.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/reflect/reflect.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vChestCont::Auto, FIELDS(isOpen, itemCollected, locked));
REFLECT(vChestCont, BASE(WorldObject),
        FIELDS(updateRuvoSave, openString, closeString, chestAnim, chestAnimator, chestGenAct, item, itemObjs, auto_),
        OPERATIONS(Chest_State, Item_State, ItemCol_State, WorldCont_UpdateChest, WorldCont_UpdateItem));

void vChestCont::Chest_State(bool state)
{
    auto_.isOpen = state;
    ShowIfSet(chestGenAct, !state);
    // Closing only clears the flag and brings chestGenAct back; no animation plays.
    if (!state)
        return;
    if (chestAnim && !chestAnimator && chestAnim->Owner().IsActive())
        chestAnim->Play(openString);
    if (chestAnimator && !chestAnim && chestAnimator->Owner().IsActive())
        chestAnimator->Play(openString);
}

void vChestCont::Item_State(bool state)
{
    ShowIfSet(item, state);
    ShowAll(itemObjs, state);
}

void vChestCont::WorldCont_UpdateChest(bool state)
{
    Report(&vWorldCont::curChestSlot, &vWorldCont::Chest_Opened, state, updateRuvoSave);
}

void vChestCont::WorldCont_UpdateItem(bool state)
{
    // The item shares the chest's slot, so one registry entry takes both reports.
    Report(&vWorldCont::curChestSlot, &vWorldCont::Chest_ItemCollected, state, updateRuvoSave);
}

}  // namespace Quorvath
