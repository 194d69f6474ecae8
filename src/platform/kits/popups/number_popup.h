#pragma once

#include <string>

#include "platform/ui/canvas.h"

namespace Quorvath {

/// On a template: a number that rises from a point of the world and fades. Its copies are pooled.
class NumberPopup : public Surface {
public:
    /// Beneath the HUD.
    static constexpr int DefaultSortOrder = -10;

    NumberPopup() { sortOrder = DefaultSortOrder; }

    float number = 1;
    std::string prefix;
    Color color = Colors::White;
    float size = 34;
    float lifetime = 1.2f;
    /// Metres above the point: where it appears, and how much further it climbs.
    float height = 1;
    float rise = 1;

    /// Shows a copy of this pop-up, and returns it.
    Ref<NumberPopup> Spawn(Vec3 position) { return Spawn(position, number); }
    Ref<NumberPopup> Spawn(Vec3 position, float value);

    void Draw(Painter& painter, const Rect& box) const override;

private:
    Routine Live();

    /// Empty on the original, which never shows.
    std::string text_;
    double bornAt_ = 0;
};

}  // namespace Quorvath
