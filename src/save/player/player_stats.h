#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// The player's name and level, and the clock that counts play time.
class Ruvo_PlayerStats : public Component {
public:
    struct GameTime {
        int hours = 0;
        int minutes = 0;
        float seconds = 0;
        std::string currentTime = "0:00:00";
    };

    struct PlayerStats {
        std::string name;
        int level = 0;
    };

    static inline Ref<Ruvo_PlayerStats> instance;

    bool createInstance = false;
    bool trackTime = false;
    bool initTimeOnStart = false;
    bool delayInitTime = false;
    float initTimeWait = 0;
    float timeMulti = 0;
    GameTime gameTime;
    PlayerStats playerStats;
    float lockWait = 0;
    bool timeIncrease = false;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void TimeUpdate();
    void CurrentTime_Update();
    void Hours_Set(int hours) { gameTime.hours = hours; }
    void Minutes_Set(int minutes) { gameTime.minutes = minutes; }
    void Seconds_Set(int seconds) { gameTime.seconds = static_cast<float>(seconds); }
    static std::string LeadingZero(int n);

    void Lock_State(bool newLock) { locked = newLock; }
    void Lock_DelayUpdate(float delay) { lockWait = delay; }
    void Lock_StateDelay(bool newLock);
};

}  // namespace Quorvath
