#include "save/props/easy_delay.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(EasyDelay, FIELDS(obj), OPERATIONS(Show, Hide));

void EasyDelay::Show(float time)
{
    Start("ShowWait", ShowWait(time));
}

void EasyDelay::Hide(float time)
{
    Start("HideWait", HideWait(time));
}

Routine EasyDelay::ShowWait(float time)
{
    co_await Seconds(time);
    obj->SetActive(true);
}

Routine EasyDelay::HideWait(float time)
{
    co_await Seconds(time);
    obj->SetActive(false);
}

}  // namespace Quorvath
