/*
 * Shows or hides the HUD and fades the equipment window, giving the player's HUD setting priority
 * where a settings menu exists.
 */
#include "menus/settings/settings_menu.h"
#include "platform/ui/toggle.h"
#include "save/cues.h"
#include "save/player/holders.h"

namespace Quorvath {

void Ruvo_Holders::HUD_State(bool state)
{
    if (!SettingsMenu::instance)
        ShowIfSet(hud, state);
    else if (const Ref<Toggle> wanted = SettingsMenu::instance->menu_Settings.toggles.hud)
        ShowIfSet(hud, wanted->IsOn());
    // The window follows `state` even when the HUD above followed the toggle; a menu without that
    // toggle leaves the HUD unchanged.
    EquipWindow_State(state);
}

}  // namespace Quorvath
