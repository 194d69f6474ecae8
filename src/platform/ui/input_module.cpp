#include "platform/ui/input_module.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/interface.h"

namespace Quorvath {

REFLECT(InputModule, FIELDS(horizontalAxis, verticalAxis, submitButton, cancelButton));

const InputModule& InputModule::InForce(InputDevice device)
{
    static const InputModule standard;
    // A menu leaves its names behind when it closes, and the player may pick up another device after that.
    const Ref<InputModule> own = Find<InputModule>();
    const bool fits = own && own->IsEnabled() && Input::Has(own->horizontalAxis, device) &&
                      Input::Has(own->verticalAxis, device) && Input::Has(own->submitButton, device) &&
                      Input::Has(own->cancelButton, device);
    return fits ? *own : standard;
}

void InputModule::OnLaunch()
{
    Interface::Get();
}

}  // namespace Quorvath
