/*
 * Checks who decides whether the HUD is shown when Ruvo_Holders is told a state: the caller if
 * there is no settings menu, the menu's toggle if it has one, and nobody if the menu lacks it.
 */
#include "save/player/holders.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(PlayerHub, TheHudFollowsTheSettingsToggleWhereThereIsOne)
{
    constexpr std::string_view NoMenu = "{}";
    constexpr std::string_view WithToggle =
        "{SettingsMenu: {createInstance: true, menu_Settings: {toggles: {hud: /Toggle}}}}";
    // Without its toggle, the settings menu leaves the HUD as it is.
    constexpr std::string_view WithoutToggle = "{SettingsMenu: {createInstance: true}}";
    // In both toggle rows the requested state is the opposite of the toggle, so the result shows
    // which one won. The last row asks for hidden, yet the HUD stays shown.
    const struct {
        std::string_view menu;
        bool toggleOn, state, shown;
    } cases[] = {
        {NoMenu, false, false, false},    {NoMenu, false, true, true},         {WithToggle, true, false, true},
        {WithToggle, false, true, false}, {WithoutToggle, false, false, true},
    };
    TestScene scene;
    for (const auto& [menu, toggleOn, state, shown] : cases) {
        // Loading anew for each row gives it a HUD that starts active.
        scene.Load(fmt::format(R"(
- {{name: HUD}}
- {{name: Player, components: {{Ruvo_Holders: {{createInstance: true, hud: /HUD}}}}}}
- {{name: Toggle, components: {{Toggle: {{isOn: {}}}}}}}
- {{name: Menu, components: {}}}
)",
                               toggleOn, menu));
        Ruvo_Holders::instance->HUD_State(state);
        EXPECT_EQ(scene.At("/HUD")->IsActiveSelf(), shown) << menu << ' ' << toggleOn << ' ' << state;
    }
}

}  // namespace
}  // namespace Quorvath
