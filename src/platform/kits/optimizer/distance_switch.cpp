/*
 * Polls the distance to a camera from a routine, and calls the subclass's Switch only when the far
 * state flips.
 */
#include "platform/kits/optimizer/distance_switch.h"

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(DistanceSwitch, FIELDS(distance), OPERATIONS(IsFar));

void DistanceSwitch::OnEnable()
{
    Start("Watch", Watch());
}

void DistanceSwitch::OnDisable()
{
    StopRoutine("Watch");
    // Only disabling the component itself brings things back; an object that merely goes inactive
    // keeps its far state.
    if (!IsEnabled())
        SetFar(false);
}

Routine DistanceSwitch::Watch()
{
    constexpr float Period = 0.25f;
    // Coming back takes a little more than leaving did, so that nothing flickers at the limit.
    constexpr float ReturnShare = 0.95f;

    co_await NextFrame();
    for (;;) {
        const Ref<Camera> chosen = ChosenCamera();
        // At a distance of 80 it turns far beyond 80, and near again at 76 or less. Without any
        // camera the state stays.
        if (const Ref<Camera> camera = chosen && chosen->IsRunning() ? chosen : Camera::Shown())
            SetFar(Distance(camera->Owner().Position(), Owner().Position()) > distance * (isFar_ ? ReturnShare : 1));
        co_await RealSeconds(Period);
    }
}

void DistanceSwitch::SetFar(bool isFar)
{
    if (std::exchange(isFar_, isFar) != isFar)
        Switch(isFar);
}

}  // namespace Quorvath
