/*
 * Fills the graphics dropdowns, moves their choices to and from the records, and applies them to
 * the engine. StartGraphics builds the option lists first and then shows either the defaults or
 * the custom values. Quality, screen mode and resolution are only stored by their handlers, and
 * ApplyQualityAndResolution later reads them from the dropdowns. The advanced handlers store a
 * choice with Store and write it to Quality straight away, some of them through a table in Pick.
 */
#include "menus/settings/graphics_apply.h"
#include "menus/settings/settings_controls.h"
#include "menus/settings/settings_menu.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"

namespace Quorvath {
namespace {

void Refill(Ref<Dropdown> dropdown, const std::vector<std::string>& options)
{
    if (!dropdown)
        return;
    // Clearing first replaces the old entries, so that an option's index matches its index in the
    // list given.
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
}

/// Stores the given choice, or else the dropdown's. Returns it; nothing when there is neither.
std::optional<int> Store(std::optional<int> choice, Ref<Dropdown> dropdown, int& stored)
{
    if (!choice && dropdown)
        choice = dropdown->Value();
    // With a choice of 2 the record becomes 2; without one, a dropdown at 1 makes it 1. With
    // neither, the record keeps its value and the empty result tells the caller to leave the
    // engine alone.
    stored = choice.value_or(stored);
    return choice;
}

/// A choice beyond the table leaves the setting as it is.
template <class Setting>
void Pick(std::optional<int> choice, std::initializer_list<Setting> table, Setting& setting)
{
    // With the table {0, 2, 4, 8}, choice 2 gives 4, while choice 4 has no entry and changes
    // nothing here. Store has recorded the choice by then in either case.
    if (choice && HasIndex(table, *choice))
        setting = table.begin()[*choice];
}

}  // namespace

void SettingsMenu::StartGraphics()
{
    qualNamesList.clear();
    for (const QualityLevel& level : Quality::Levels())
        qualNamesList.emplace_back(level.name);
    resList.clear();
    for (const Resolution& resolution : Screen::Get().resolutions)
        resList.push_back(resolution.Text());
    // The options must be in place before any value is shown, since a dropdown keeps a value
    // within the options that it has.
    Refill(menu_Settings.dropDowns.quality, qualNamesList);
    Refill(menu_Settings.dropDowns.resolution, resList);

    if (Graphics().defaults.useDefaults) {
        DefaultsSet_Graphics();
    } else {
        TransferGraphics(menu_Settings, Graphics().custom, ShowValue());
        ApplyQualityAndResolution();
    }

    if (Advanced().defaults.useDefaults)
        DefaultsAdvSet_Graphics();
    else
        TransferAdvanced(menu_Advanced, Advanced().custom, ShowValue());
}

void SettingsMenu::DefaultsSet_Graphics()
{
    // One past the last option, which a dropdown takes for its last: the best that the device has.
    Settings_GraphicsDefaults& defaults = Graphics().defaults;
    // With six options this stores 6, and the dropdown settles on index 5. The defaults record
    // keeps the 6, so it has to pass through a dropdown before it can serve as an index.
    if (const auto quality = menu_Settings.dropDowns.quality)
        defaults.quality = Count(quality->options);
    if (const auto resolution = menu_Settings.dropDowns.resolution)
        defaults.resolution = Count(resolution->options);

    TransferGraphics(menu_Settings, defaults, ShowValue());
    Graphics().ReturnToDefaults();
    // Must follow the transfer, because it reads the dropdowns and not the records.
    ApplyQualityAndResolution();
}

void SettingsMenu::DefaultsAdvSet_Graphics()
{
    // No apply step follows here: the values reach Quality only through the handlers bound to
    // these dropdowns.
    TransferAdvanced(menu_Advanced, Advanced().defaults, ShowValue());
    Advanced().ReturnToDefaults();
}

void SettingsMenu::DefaultCheck_Graphics()
{
    // Only the first call after a reset copies anything. It takes the indices that the dropdowns
    // show, so a default of 6 over six options arrives in the custom record as 5.
    if (Graphics().LeaveDefaults())
        TransferGraphics(menu_Settings, Graphics().custom, TakeValue());
}

void SettingsMenu::DefaultAdvCheck_Graphics()
{
    if (Advanced().LeaveDefaults())
        TransferAdvanced(menu_Advanced, Advanced().custom, TakeValue());
}

void SettingsMenu::ApplyQualityAndResolution() const
{
    const Sett_DropDowns& dropdowns = menu_Settings.dropDowns;
    // All three dropdowns are needed: if one is missing, not even the quality level is set.
    if (resNQual != ResNqual::AutoSet || !dropdowns.quality || !dropdowns.screenMode || !dropdowns.resolution)
        return;
    if (Quality::Get().Level() != dropdowns.quality->Value())
        Quality::Get().SetLevel(dropdowns.quality->Value());

    const std::vector<Resolution>& supported = Screen::Get().resolutions;
    const int index = dropdowns.resolution->Value();
    // The dropdown was filled from this same list in the same order, so its index fits here. An
    // index outside the list is passed on as a null resolution, together with the screen mode.
    ApplyResolution(HasIndex(supported, index) ? &supported[index] : nullptr, dropdowns.screenMode->Value());
}

void SettingsMenu::Graphics_CheckValues()
{
    const auto [defaults, custom] = Graphics();
    // While the defaults are in use the custom record is blank, so the values are taken from the
    // defaults, in the member order of Settings_Graphics.
    const Settings_Graphics stored =
        defaults.useDefaults ? Settings_Graphics{defaults.screenMode, defaults.resolution, defaults.quality} : custom;
    const Sett_DropDowns& shown = menu_Settings.dropDowns;
    const Screen& screen = Screen::Get();

    if (shown.quality && shown.quality->Value() != Quality::Get().Level())
        shown.quality->SetValue(stored.quality);
    // The current resolution comes without an index, so the texts are compared. An empty list has
    // no option to go back to and is skipped.
    if (shown.resolution && !shown.resolution->options.empty() &&
        shown.resolution->Caption() != screen.Current().Text())
        shown.resolution->SetValue(stored.resolution);
    // Option 0 stands for full screen and option 1 for a window.
    if (shown.screenMode && shown.screenMode->Value() != (screen.IsFullScreen() ? 0 : 1))
        shown.screenMode->SetValue(stored.screenMode);
}

void SettingsMenu::Graphics_Quality(std::optional<int> newInt)
{
    Store(newInt, menu_Settings.dropDowns.quality, Graphics().custom.quality);
}

void SettingsMenu::Graphics_ScreenMode(std::optional<int> newInt)
{
    Store(newInt, menu_Settings.dropDowns.screenMode, Graphics().custom.screenMode);
}

void SettingsMenu::Graphics_Resolution(std::optional<int> newInt)
{
    Store(newInt, menu_Settings.dropDowns.resolution, Graphics().custom.resolution);
}

void SettingsMenu::GraphicsAdv_AntiAliasing(std::optional<int> newInt)
{
    // The record holds the dropdown's index and Quality gets the table's entry: index 3 is stored
    // as 3 and applied as 8.
    Pick(Store(newInt, menu_Advanced.dropDowns.antiAliasing, Advanced().custom.antiAliasing), {0, 2, 4, 8},
         Quality::Get().antiAliasing);
}

void SettingsMenu::GraphicsAdv_Anisotropic(std::optional<int> newInt)
{
    Pick(Store(newInt, menu_Advanced.dropDowns.anisotropic, Advanced().custom.anisotropic),
         {AnisotropicFiltering::Disabled, AnisotropicFiltering::Enabled, AnisotropicFiltering::Forced},
         Quality::Get().anisotropicFiltering);
}

void SettingsMenu::GraphicsAdv_BlendWeights(std::optional<int> newInt)
{
    // Index 2, for example, lets 4 bones act on a vertex.
    Pick(Store(newInt, menu_Advanced.dropDowns.blendWeights, Advanced().custom.blendWeights), {1, 2, 4},
         Quality::Get().bonesPerVertex);
}

void SettingsMenu::GraphicsAdv_ShadowCascades(std::optional<int> newInt)
{
    // No table here: the choice is itself the count, so the order of the dropdown's options
    // carries the meaning.
    if (const auto count = Store(newInt, menu_Advanced.dropDowns.shadowCascades, Advanced().custom.shadowCascades))
        Quality::Get().shadowCascades = *count;
}

void SettingsMenu::GraphicsAdv_TextureQuality(std::optional<int> newInt)
{
    if (const auto limit = Store(newInt, menu_Advanced.dropDowns.textureQuality, Advanced().custom.textureQuality))
        Quality::Get().textureMipLimit = *limit;
}

void SettingsMenu::GraphicsAdv_vSync(std::optional<int> newInt)
{
    if (const auto count = Store(newInt, menu_Advanced.dropDowns.vSync, Advanced().custom.vSync))
        Quality::Get().vSyncCount = *count;
}

}  // namespace Quorvath
