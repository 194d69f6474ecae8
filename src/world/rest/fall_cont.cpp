/*
 * Blocks fall damage for players while they are inside a trigger volume. Entering records the
 * player's hub, staying keeps the block raised, and leaving lifts it and starts a short routine
 * that drops the record. The shared playEntered flag tells the stay and exit handlers whether
 * there is anyone to look for.
 */
#include "world/rest/fall_cont.h"

#include "platform/kits/character/player/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "save/player/holders.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vFallCont::PlayerCatch, FIELDS(iwcHolds, playerEntered));
REFLECT(vFallCont, FIELDS(useDebug, active, playerCatchs, playEntered, locked));

void vFallCont::OnTriggerEnter(Collider& other)
{
    const Ref<Ruvo_Holders> hub = HubOf(other);
    if (!hub)
        return;
    if (PlayerCatch* entry = EntryOf(hub))
        entry->playerEntered = true;
    else
        playerCatchs.push_back({hub, true});
    playEntered = true;
}

void vFallCont::OnTriggerStay(Collider& other)
{
    // The block is raised again on each stay contact, so it comes back if something else, such as
    // leaving an overlapping zone, has lowered it.
    if (const auto hub = HubOf(other); playEntered && EntryOf(hub) && hub->vThirdPerCont)
        hub->vThirdPerCont->blockFallDamage = true;
}

void vFallCont::OnTriggerExit(Collider& other)
{
    const Ref<Ruvo_Holders> hub = HubOf(other);
    PlayerCatch* const entry = EntryOf(hub);
    if (!playEntered || !entry)
        return;
    entry->playerEntered = false;
    if (const auto player = hub->vThirdPerCont) {
        if (hub->ragdoll)
            player->ResetRagdollKeepingSpeed();
        player->blockFallDamage = false;
    }
    Start("PlayerClearBuff", PlayerClearBuff(hub));
}

Routine vFallCont::PlayerClearBuff(Ref<Ruvo_Holders> hub)
{
    constexpr float ClearWait = 0.1f;

    // Someone who leaves and returns after 0.05 s finds the old entry, which is marked as entered
    // again and so survives the erasure at 0.1 s.
    co_await Seconds(ClearWait);
    // A player who has come back meanwhile keeps the entry.
    std::erase_if(playerCatchs,
                  [hub](const PlayerCatch& entry) { return entry.iwcHolds == hub && !entry.playerEntered; });
    if (playerCatchs.empty())
        playEntered = false;
}

Ref<Ruvo_Holders> vFallCont::HubOf(const Collider& other) const
{
    return active && !locked && IsPlayer(other) ? other.Owner().Get<Ruvo_Holders>() : nullptr;
}

vFallCont::PlayerCatch* vFallCont::EntryOf(Ref<Ruvo_Holders> hub)
{
    for (PlayerCatch& entry : playerCatchs) {
        // An empty hub matches nothing, not even an entry whose own reference is empty. The
        // returned pointer is good only until playerCatchs next grows or shrinks.
        if (hub && entry.iwcHolds == hub)
            return &entry;
    }
    return nullptr;
}

}  // namespace Quorvath
