#pragma once

#include "platform/ui/canvas.h"

namespace Quorvath {

/// Covers the screen with a colour, or uncovers it again, in scaled time. A canvas of a higher order shows above it.
class ScreenTransition : public Surface {
public:
    static constexpr int DefaultSortOrder = 50;

    struct Profile {
        /// Off covers the screen; on uncovers it.
        bool invert = false;
        float duration = 0.7f;
        Color color = Colors::Black;
    };

    ScreenTransition() { sortOrder = DefaultSortOrder; }

    Profile profile;

    /// Plays from the beginning, as the profile stands now.
    void Play();
    /// From 0 for a clear screen to 1 for a covered one.
    float Coverage() const;

    void Draw(Painter& painter, const Rect& box) const override;

private:
    bool isCovering_ = false;
    Microseconds length_ = 0;
    Microseconds end_ = 0;
};

}  // namespace Quorvath
