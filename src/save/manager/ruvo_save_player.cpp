/*
 * Moves the player's light and stats between the live components and the records in ruvoData.
 * Light_Update and PlayerStats_Update write to the components, while the gathering and catching
 * methods read from them. The two name operations touch only the record, not the live stats.
 */
#include "platform/render/light.h"
#include "save/connector.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_light.h"
#include "save/player/player_stats.h"

namespace Quorvath {

void Ruvo_Save::Light_Update()
{
    if (!CatchInstance(playLight))
        return;
    const Ruvo_PlayerData& saved = ruvoData.ruvoPlayerData;
    // The same three flags guard GatherLight, so a value that is not saved is not applied either.
    if (playLight->saveColor)
        playLight->Color_UpdateNoFade(saved.lightColor);
    if (playLight->saveIntensity)
        playLight->PlayLight_SetCustom(saved.lightIntensity);
    if (playLight->saveState)
        playLight->PlayLight_ActiveState(saved.lightOn);
}

void Ruvo_Save::GatherLight()
{
    // Both levels are tested, because the enabled state is read from the inner light itself.
    if (!playLight || !playLight->playLight)
        return;
    Ruvo_PlayerData& saved = ruvoData.ruvoPlayerData;
    if (playLight->saveColor)
        saved.lightColor = playLight->GetColor();
    // A travel saves while the light is dark or on its way back, so a fade counts as finished.
    if (playLight->saveIntensity)
        saved.lightIntensity = playLight->intensityUpdate ? playLight->tempIntensity : playLight->GetIntensity();
    if (playLight->saveState)
        saved.lightOn = playLight->playLight->IsEnabled();
}

void Ruvo_Save::PlayerStats_Update()
{
    if (!playerStats)
        return;
    const auto& saved = Present(ruvoData.ruvoPlayerStatsData.playerStats);
    playerStats->playerStats = {saved.name, saved.level};
    if (playerStats->trackTime) {
        const auto& time = Present(ruvoData.ruvoPlayerStatsData.gameTime);
        playerStats->Hours_Set(time.hours);
        playerStats->Minutes_Set(time.minutes);
        playerStats->Seconds_Set(time.seconds);
    }
}

void Ruvo_Save::PlayerStats_DataCatch()
{
    if (!playerStats)
        return;
    Present(ruvoData.ruvoPlayerStatsData.gameTime);
    Present(ruvoData.ruvoPlayerStatsData.playerStats) = {playerStats->playerStats.name, playerStats->playerStats.level};
}

void Ruvo_Save::GatherPlayerStats()
{
    // Catches name and level first; the running time is then written over the time record, and
    // only when it is tracked.
    PlayerStats_DataCatch();
    if (playerStats && playerStats->trackTime) {
        const Ruvo_PlayerStats::GameTime& live = playerStats->gameTime;
        // The record holds whole seconds, so 12.6 live seconds are saved as 13.
        Present(ruvoData.ruvoPlayerStatsData.gameTime) = {live.hours, live.minutes, RoundToInt(live.seconds)};
    }
}

void Ruvo_Save::PlayerStats_NameSet(const std::string& name)
{
    auto& saved = Present(ruvoData.ruvoPlayerStatsData.playerStats);
    // Setting the same name again keeps the level: a record at level 7 stays at 7, while a
    // different name starts over at level 1.
    if (saved.name != name)
        saved = {name, 1};
}

void Ruvo_Save::PlayerStats_NameClear()
{
    auto& saved = Present(ruvoData.ruvoPlayerStatsData.playerStats);
    // The whole entry is reset, level included. A record without a name is left alone, whatever
    // its level.
    if (!saved.name.empty())
        saved = {};
}

}  // namespace Quorvath
