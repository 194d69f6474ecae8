/*
 * Matches the captions of the dropdowns against the quality levels and screen resolutions on offer
 * and applies what it finds, logging a choice that has no match.
 */
#include "menus/settings/graphics_apply.h"

#include "platform/reflect/reflect.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/ui/dropdown.h"

namespace Quorvath {

REFLECT(Graphics_Apply, FIELDS(drop_Quality, drop_ScreenMode, drop_Resolution), OPERATIONS(ApplySetings));

void Graphics_Apply::ApplySetings() const
{
    if (drop_Quality) {
        // Searches from the last level down; with three levels it tries 2, 1, 0, and ends at -1
        // when no name fits.
        int level = Count(Quality::Levels()) - 1;
        while (level >= 0 && Quality::Levels()[level].name != drop_Quality->Caption())
            --level;
        if (level < 0)
            Log::Info("Quality NOT set");
        else
            Quality::Get().SetLevel(level);
    }
    if (!drop_ScreenMode || !drop_Resolution)
        return;

    const Resolution* chosen = nullptr;
    // There is no early exit, so among resolutions with the same text the last one is chosen.
    for (const Resolution& resolution : Screen::Get().resolutions) {
        if (resolution.Text() == drop_Resolution->Caption())
            chosen = &resolution;
    }
    ApplyResolution(chosen, drop_ScreenMode->Value());
}

void ApplyResolution(const Resolution* resolution, int screenMode)
{
    if (resolution && resolution->width > 0)
        Screen::Get().SetResolution(*resolution, screenMode == 0);
    else
        Log::Info("Resolution NOT set");
}

}  // namespace Quorvath
