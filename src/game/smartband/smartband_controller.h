#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Text;

enum class TIME_TYPE { CURRENT, UTC, CUSTOM };

/// The band on the player's wrist: a clock, the date, his steps and his pulse.
class smartband_controller : public Component {
public:
    static constexpr std::string_view UnassignedError = "ERROR_1: Some field/s are not assigned";

    TIME_TYPE time_type = TIME_TYPE::CURRENT;
    /// Seconds between two readings of the device's clock; divided by the multiplier, the length of a custom minute.
    float time_update_interval = 1;
    std::uint8_t custom_time_multiplier = 1;
    /// Read when the band is enabled.
    bool pulse_degrading = true;
    /// Every so many real seconds the pulse sinks by so many beats.
    float pulse_deg_speed = 1;
    std::uint8_t pulse_deg_amnt = 1;
    std::uint16_t pulse_default = 50;
    std::uint16_t pulse_counter = 0;
    std::uint16_t steps_counter = 0;
    Ref<Text> minute_text;
    Ref<Text> hour_text;
    Ref<Text> date_text;
    Ref<Text> steps_text;
    Ref<Text> pulse_text;
    /// Minute and hour.
    glm::ivec2 custom_time;
    /// Day, month and year of the century. Every month has 30 days.
    glm::ivec3 custom_date;

    void Add_Step();
    /// An amount that would take the pulse beyond its limit adds nothing.
    void Add_Pulse(int amount);
    void Reset_Steps();
    void Reset_Pulse();
    void Set_Pulse_Degrad_Status(bool status) { pulse_degrading = status; }
    void Set_Custom_Time(std::uint8_t hours, std::uint8_t minutes, std::uint8_t day, std::uint8_t month,
                         std::uint8_t year);

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine ClockLoop();
    Routine CustomClockLoop();
    Routine PulseLoop();
    void AdvanceCustomClock();
    void ShowTime(glm::ivec2 time, glm::ivec3 date);
    void ShowSteps();
    void SetPulse(int pulse);
};

/// Counts a step on a band each time that its object has moved a step's length.
class steps_calculator : public Component {
public:
    float step_length = 0.3f;
    Ref<smartband_controller> sb_controller;
    /// Marks where the last step was counted.
    Ref<Object> old_step;

    /// Goes on counting after its object was hidden, as it is for a travel.
    void OnEnable() override;
    void OnStart() override;

private:
    Routine CountSteps();
};

/// Raises the player's pulse by a beat in every physics step that he spends in its trigger.
class test_pulse_zone : public Component {
public:
    Ref<smartband_controller> sb_controller;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Quorvath
