#include "save/player/player_stats.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {

REFLECT(Ruvo_PlayerStats::GameTime, FIELDS(hours, minutes, seconds, currentTime));
REFLECT(Ruvo_PlayerStats::PlayerStats, FIELDS(name, level));
REFLECT(Ruvo_PlayerStats,
        FIELDS(createInstance, trackTime, initTimeOnStart, delayInitTime, initTimeWait, timeMulti, gameTime,
               playerStats, lockWait, timeIncrease, locked),
        OPERATIONS(StartInit, TimeUpdate, CurrentTime_Update, Hours_Set, Minutes_Set, Seconds_Set, LeadingZero,
                   Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void Ruvo_PlayerStats::OnCreate()
{
    if (createInstance)
        instance = this;
}

void Ruvo_PlayerStats::StartInit()
{
    locked = false;
    gameTime = {};
    playerStats = {"Default", 1};
    timeIncrease = initTimeOnStart && !delayInitTime;
    if (initTimeOnStart && delayInitTime)
        Start("TimeInit_Buff", After(initTimeWait, [this] { timeIncrease = true; }));
}

void Ruvo_PlayerStats::OnFrame()
{
    if (!locked && trackTime && timeIncrease)
        TimeUpdate();
}

void Ruvo_PlayerStats::TimeUpdate()
{
    constexpr int RollOver = 60;
    // A save file may hold any number, so counting on must not overflow.
    const auto next = [](int count) { return RoundToInt(count + 1.0); };

    gameTime.seconds += timeMulti * Time::Delta();
    if (gameTime.seconds >= RollOver) {
        gameTime.seconds = 0;
        gameTime.minutes = next(gameTime.minutes);
    }
    if (gameTime.minutes >= RollOver) {
        gameTime.minutes = 0;
        gameTime.hours = next(gameTime.hours);
    }
    CurrentTime_Update();
}

void Ruvo_PlayerStats::CurrentTime_Update()
{
    gameTime.currentTime = fmt::format("{}:{}:{}", gameTime.hours, LeadingZero(gameTime.minutes),
                                       LeadingZero(FloorToInt(gameTime.seconds)));
}

std::string Ruvo_PlayerStats::LeadingZero(int n)
{
    return fmt::format("{:0>2}", n);
}

void Ruvo_PlayerStats::Lock_StateDelay(bool newLock)
{
    Restart("LockDelay", After(lockWait, [this, newLock] { locked = newLock; }));
}

}  // namespace Quorvath
