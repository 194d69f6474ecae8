#include "platform/kits/values/relay.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {

namespace {

constexpr std::string_view Waiting = "FireAfter";

}  // namespace

REFLECT(Relay, FIELDS(steps), OPERATIONS(Fire, FireAfter, Cancel));

void Relay::Fire()
{
    if (IsEnabled())
        steps.Fire();
}

void Relay::FireAfter(float seconds)
{
    Restart(Waiting, After(seconds, [this] { Fire(); }));
}

void Relay::Cancel()
{
    StopRoutine(Waiting);
}

}  // namespace Quorvath
