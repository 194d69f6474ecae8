/*
 * Runs the clock, the pulse and the counting of steps as separate routines. Enabling the band
 * resets its pulse and starts its loops; disabling it stops them, while the step count is kept.
 * The step calculator and the pulse zone feed the band through Add_Step and Add_Pulse, and a
 * change to either counter goes through one helper that also rewrites its text.
 */
#include "game/smartband/smartband_controller.h"

#include <limits>

#include "game/tags.h"
#include "platform/core/culture.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"

namespace Quorvath {
namespace {

constexpr int MaxPulse = 150;
constexpr int YearsInACentury = 100;
constexpr float StepCheckPeriod = 0.1f;

/// Starts a unit again at `first` once it has passed `last`, and says whether it did.
bool Wraps(int& unit, int first, int last)
{
    if (unit <= last)
        return false;
    unit = first;
    return true;
}

}  // namespace

REFLECT(glm::ivec2, AS_TUPLE, FIELDS(x, y));
REFLECT(glm::ivec3, AS_TUPLE, FIELDS(x, y, z));
REFLECT_ENUM(TIME_TYPE, CURRENT, UTC, CUSTOM);
REFLECT(smartband_controller,
        FIELDS(time_type, time_update_interval, custom_time_multiplier, pulse_degrading, pulse_deg_speed,
               pulse_deg_amnt, pulse_default, pulse_counter, steps_counter, minute_text, hour_text, date_text,
               steps_text, pulse_text, custom_time, custom_date),
        OPERATIONS(Add_Step, Add_Pulse, Reset_Steps, Reset_Pulse, Set_Pulse_Degrad_Status, Set_Custom_Time));
REFLECT(steps_calculator, FIELDS(step_length, sb_controller, old_step));
REFLECT(test_pulse_zone, FIELDS(sb_controller));

void smartband_controller::OnEnable()
{
    // ShowTime uses its three texts without checking them, so no loop may start unless they are
    // assigned.
    if (!minute_text || !hour_text || !date_text || !steps_text || !pulse_text) {
        Log::Write(Log::Level::Error, UnassignedError);
        return;
    }
    Reset_Pulse();
    if (pulse_degrading)
        Start("PulseLoop", PulseLoop());
    ShowSteps();
    Start("ClockLoop", ClockLoop());
    if (time_type == TIME_TYPE::CUSTOM)
        Start("CustomClockLoop", CustomClockLoop());
}

void smartband_controller::Add_Step()
{
    // Stops at 65535 instead of wrapping to 0, which also keeps the text at five digits.
    if (steps_counter < std::numeric_limits<std::uint16_t>::max())
        ++steps_counter;
    ShowSteps();
}

void smartband_controller::Add_Pulse(int amount)
{
    // Subtracting from the limit, instead of adding to the pulse, keeps a huge amount from
    // overflowing. At 145, an amount of 5 gives 150, but 6 leaves 145. Negative amounts are
    // ignored.
    const bool fits = amount >= 0 && amount <= MaxPulse - pulse_counter;
    SetPulse(fits ? pulse_counter + amount : pulse_counter);
}

void smartband_controller::Reset_Steps()
{
    steps_counter = 0;
    ShowSteps();
}

void smartband_controller::Reset_Pulse()
{
    SetPulse(pulse_default);
}

void smartband_controller::Set_Custom_Time(std::uint8_t hours, std::uint8_t minutes, std::uint8_t day,
                                           std::uint8_t month, std::uint8_t year)
{
    custom_time = {minutes, hours};
    custom_date = {day, month, year};
}

Routine smartband_controller::ClockLoop()
{
    for (;;) {
        // Read on every pass, so a switch between CURRENT and UTC shows at the next reading. In
        // CUSTOM mode the loop only idles.
        if (time_type != TIME_TYPE::CUSTOM) {
            const DateTime now = time_type == TIME_TYPE::UTC ? WallClock::UtcNow() : WallClock::Now();
            ShowTime({now.minute, now.hour}, {now.day, now.month, now.year % YearsInACentury});
        }
        co_await RealSeconds(time_update_interval);
    }
}

Routine smartband_controller::CustomClockLoop()
{
    for (;;) {
        // Advancing comes before showing, so the first time shown is a minute past the one that
        // was set.
        AdvanceCustomClock();
        ShowTime(custom_time, custom_date);
        // Must come before the division below. A multiplier of 0 shows one time and then ends the
        // clock.
        if (custom_time_multiplier == 0)
            co_return;
        // An interval of 1 with a multiplier of 4 makes a custom minute last 0.25 seconds.
        co_await Seconds(time_update_interval / custom_time_multiplier);
    }
}

void smartband_controller::AdvanceCustomClock()
{
    int& minute = custom_time.x;
    int& hour = custom_time.y;
    int& day = custom_date.x;
    int& month = custom_date.y;
    int& year = custom_date.z;
    // The carries run from the smallest unit up, each relying on the one before. From 23:59 on
    // 30.12.99, the minute, hour, day, month and year all wrap, giving 00:00 on 01.01.00.
    if (Wraps(++minute, 0, 59))
        ++hour;
    if (Wraps(hour, 0, 23))
        ++day;
    if (Wraps(day, 1, 30))
        ++month;
    if (Wraps(month, 1, 12))
        ++year;
    Wraps(year, 0, YearsInACentury - 1);
    // A date that was never set may hold zeros, but days and months count from 1.
    day = std::max(day, 1);
    month = std::max(month, 1);
}

Routine smartband_controller::PulseLoop()
{
    for (;;) {
        // The default is the floor and wins over the limit, as it is applied last. With a default
        // of 50 and an amount of 1, 51 sinks to 50 and stays there.
        SetPulse(std::max<int>(std::min(pulse_counter - pulse_deg_amnt, MaxPulse), pulse_default));
        co_await RealSeconds(pulse_deg_speed);
    }
}

void smartband_controller::ShowTime(glm::ivec2 time, glm::ivec3 date)
{
    minute_text->SetText(fmt::format("{:02}", time.x));
    hour_text->SetText(fmt::format("{:02}", time.y));
    date_text->SetText(fmt::format("{:02}.{:02}.{:02}", date.x, date.y, date.z));
}

void smartband_controller::ShowSteps()
{
    // Checked here because steps can be added or reset even when OnEnable gave up over a missing
    // text.
    if (steps_text)
        steps_text->SetText(fmt::format("{:05}", steps_counter));
}

void smartband_controller::SetPulse(int pulse)
{
    pulse_counter = static_cast<std::uint16_t>(pulse);
    if (pulse_text)
        pulse_text->SetText(fmt::format("{:03}", pulse_counter));
}

void steps_calculator::OnStart()
{
    if (!sb_controller) {
        Log::Write(Log::Level::Error, smartband_controller::UnassignedError);
        return;
    }
    old_step = Object::Create("old_step");
    old_step->SetPosition(Owner().Position());
    Start("CountSteps", CountSteps());
}

void steps_calculator::OnEnable()
{
    // Without a marker OnStart has not set up the counting yet, and it starts the routine itself.
    if (old_step)
        Restart("CountSteps", CountSteps());
}

Routine steps_calculator::CountSteps()
{
    for (;;) {
        co_await RealSeconds(StepCheckPeriod);
        // At most one step is counted per check, so about ten a second. A long jump counts as a
        // single step, since the marker then moves to the new place.
        if (Distance(Owner().Position(), old_step->Position()) >= step_length) {
            sb_controller->Add_Step();
            old_step->SetPosition(Owner().Position());
        }
    }
}

void test_pulse_zone::OnTriggerEnter(Collider& other)
{
    if (!other.Owner().HasTag(Tag::Player))
        return;
    // Looked up once on entry, so that the stay handler need not search the children in every
    // physics step.
    if (const Ref<smartband_controller> band = other.Owner().GetInChildren<smartband_controller>())
        sb_controller = band;
}

void test_pulse_zone::OnTriggerStay(Collider& other)
{
    if (sb_controller && other.Owner().HasTag(Tag::Player))
        sb_controller->Add_Pulse(1);
}

void test_pulse_zone::OnTriggerExit(Collider& other)
{
    if (other.Owner().HasTag(Tag::Player))
        sb_controller = {};
}

}  // namespace Quorvath
