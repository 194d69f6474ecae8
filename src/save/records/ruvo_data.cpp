#include "save/records/ruvo_data.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SavedUnlock, FIELDS(name, unlocked));
REFLECT(Ruvo_AreaData::Areas, FIELDS(name, unlocked, location));
REFLECT(Ruvo_AreaData, FIELDS(areas));

REFLECT(Ruvo_BossData::Bosses, FIELDS(identifier, isDead, objectActive, dropItemActive));
REFLECT(Ruvo_BossData, FIELDS(bosses));

REFLECT(Ruvo_ItemPickupsData::ItemsHolders, FIELDS(collected));
REFLECT(Ruvo_ItemPickupsData::Items, FIELDS(name, unlocked, amount, curCollected, itemsHolders));
REFLECT(Ruvo_ItemPickupsData::Location, FIELDS(name, unlocked, items, curCollected));
REFLECT(Ruvo_ItemPickupsData::Areas, FIELDS(name, unlocked, location, curCollected));
REFLECT(Ruvo_ItemPickupsData, FIELDS(areas, curCollected));

REFLECT(Ruvo_MenuData, FIELDS(restMenuItems, emotes));

REFLECT(SavedNote, FIELDS(message, area, userName, position, rotation, ratePos, rateNeg));
REFLECT(Ruvo_Messages, FIELDS(messagesPlayer, messagesOther));

REFLECT(Ruvo_PlayerData, FIELDS(curArea, curLocation, lives, lightOn, lightIntensity, lightColor));

REFLECT(Ruvo_PlayerStatsData::GameTime, FIELDS(hours, minutes, seconds));
REFLECT(Ruvo_PlayerStatsData::PlayerStats, FIELDS(name, level));
REFLECT(Ruvo_PlayerStatsData, FIELDS(gameTime, playerStats));

REFLECT(Ruvo_WorldData::Chests, FIELDS(name, isOpen, itemCollected));
REFLECT(Ruvo_WorldData::Doors, FIELDS(name, isOpen));
REFLECT(Ruvo_WorldData::FakeWalls, FIELDS(name, isActive));
REFLECT(Ruvo_WorldData::RestAreas, FIELDS(name, isActivated));
REFLECT(Ruvo_WorldData::Location, FIELDS(name, chests, doors, fakeWalls, fogWalls, restAreas));
REFLECT(Ruvo_WorldData::Areas, FIELDS(name, location));
REFLECT(Ruvo_WorldData, FIELDS(areas));

REFLECT(Ruvo_Data, FIELDS(ruvoVersion, ruvoAreaData, ruvoBossData, ruvoItemPickupsData, ruvoMenuData, ruvoMessages,
                          ruvoPlayerData, ruvoPlayerStatsData, ruvoSettings, ruvoWorldData));

REFLECT(Vasko_TimeData, FIELDS(hours, minutes));
REFLECT(Vasko_Data, FIELDS(vaskoTimeData));
REFLECT(Zerin_Data, FIELDS(souls, dropCount));
REFLECT(Integrations_Data, FIELDS(ruvoVersion, vaskoData, zerinData));

}  // namespace Quorvath
