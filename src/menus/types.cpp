/*
 * Registers the menu classes in groups. Each class is declared by its mention in a list, so no
 * menu header is needed here. For the same reason a misspelt name declares a new class at that
 * spot instead of being rejected there as unknown.
 */
#include "menus/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

using BasicMenuTypes = Reflect::Types<class ComplexMenu, class ComplexMenu_Con, class SimpleMenu, class SimpleMenu_Con,
                                      class SelectHelper, class HudHold, class JoyMouse_Cont>;
using HubTypes = Reflect::Types<class AdvancedMenu, class AdvancedMenu_Con, class vMenusLock, class vMenusLock_Con>;
using RestMenuTypes = Reflect::Types<class vRestMenu, class vRestMenu_Con>;
using SettingsTypes = Reflect::Types<class SettingsMenu, class Settings_Con, class Graphics_Apply>;
using MessageTypes =
    Reflect::Types<class MessageMenu, class MessageMenu_Save, class MessageHolder, class MessageUIHolder,
                   class MessageDisplay, class MessageDisp_Con, class MessageAction, class MessageTrigger>;
using EmoteTypes = Reflect::Types<class EasyEmotes, class EasyEmotes_Save, class EmoteSound, class EmoteUIHolder>;

// A new menu class has to join one of the lists above, and a new list needs its own call here.
void RegisterMenuTypes()
{
    BasicMenuTypes::Register();
    HubTypes::Register();
    RestMenuTypes::Register();
    SettingsTypes::Register();
    MessageTypes::Register();
    EmoteTypes::Register();
}

}  // namespace Quorvath
