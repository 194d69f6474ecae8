/*
 * Describes the pickup enums and records to the reflection system by listing their members by
 * name. Each list names all the members that its record declares, so a member added to the header
 * has to be added here too before reflection can know it.
 */
#include "world/pickups/pickup_records.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/ui/tab_bar.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT_ENUM(PickupRecords::DisplayType, Solo, Divide);
REFLECT_ENUM(PickupRecords::StartState, Hide, Show);
REFLECT_ENUM(PickupRecords::SpriteType, Solo, Swap);

// From here the tree of counts is described from the leaf upwards: holders, kinds, locations,
// areas.
REFLECT(PickupRecords::ItemsHolders, FIELDS(holder, collected));
REFLECT(PickupRecords::ItemsData, FIELDS(name, amount, itemsHolders, curCollected));
REFLECT(PickupRecords::LocationData, FIELDS(name, itemsData, curCollected, items_Total));
REFLECT(PickupRecords::AreasData, FIELDS(name, locationData, curCollected, items_Total));

// The tree of the window follows, again leaf first. Unlock flags live here while counts live in
// ItemsData, so area 2, location 1, slot 3 has to mean the same kind in both trees.
REFLECT(PickupRecords::DisplayMenu, FIELDS(holder, nameText, image, sprite, countText));
REFLECT(PickupRecords::ItemsMenu, FIELDS(name, displayMenu, unlocked));
REFLECT(PickupRecords::LocationMenu, FIELDS(name, holder, highlight, curLocIcon, text, totalHeader, totalCount,
                                            totalHeaderString, itemsHolder, items, unlocked));
REFLECT(PickupRecords::AreasMenu, FIELDS(name, toolBarButton, holder, highlight, text, location, unlocked));
REFLECT(PickupRecords::Animation, FIELDS(useAnim, anim, show, hide, hideDelay));
REFLECT(PickupRecords::PickupMenu, FIELDS(hideOnStart, useOpenSound, audClip, menuHolder, menuHeader, menuHeaderName,
                                          totalHeader, totalCount, totalHeaderString, menuAnimation, areasMenu));

REFLECT(PickupRecords::MainDisplay, FIELDS(useMainDisplay, startState, spriteType, holder, image, sprite, countText));
REFLECT(PickupRecords::PickupAudio, FIELDS(usePickupSound, audSource, audClip, audVol));
// Both trees hang from this record: the counts directly as areasData, the window's as areasMenu
// inside pickupMenu.
REFLECT(PickupRecords::PickupSettings,
        FIELDS(useEasyTravel, displayType, mainDisplay, pickupMenu, areasData, pickupAudio));
REFLECT(PickupRecords::Events, FIELDS(onOpen, onClose, onPickup));

}  // namespace Quorvath
