/*
 * Sets the target frame rate again 5 seconds after the start and every 10 seconds from then on,
 * and switches two debug panels with one call.
 */
#include "game/rendering/tuning.h"

#include "game/conventions.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float FirstReminder = 5;
constexpr float ReminderPeriod = 10;

}  // namespace

REFLECT(FPS, OPERATIONS(SetFPS));
REFLECT(ToggleIngameHierarchy, FIELDS(myHierarchy, myInspector), OPERATIONS(ToggleDebugPanels));

void FPS::OnStart()
{
    CallRepeatedly("SetFPS", FirstReminder, ReminderPeriod);
}

void FPS::SetFPS()
{
    Time::SetTargetFrameRate(GameFrameRate);
}

void ToggleIngameHierarchy::ToggleDebugPanels()
{
    // The hierarchy's state decides for both panels, so they end up alike even if they differed
    // before.
    const bool shows = !myHierarchy->IsActive();
    myHierarchy->SetActive(shows);
    myInspector->SetActive(shows);
}

}  // namespace Quorvath
