/*
 * Play only notes a direction and an end time; the coverage is worked out from the clock whenever
 * it is asked for.
 */
#include "platform/kits/transition/screen_transition.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"

namespace Quorvath {

REFLECT(ScreenTransition::Profile, FIELDS(invert, duration, color));
REFLECT(ScreenTransition, BASE(Surface), FIELDS(profile), OPERATIONS(Play, Coverage));

void ScreenTransition::Play()
{
    isCovering_ = !profile.invert;
    length_ = ToMicroseconds(profile.duration);
    end_ = Time::Ticks() + length_;
}

float ScreenTransition::Coverage() const
{
    const Microseconds left = end_ - Time::Ticks();
    // Past the end there is no division, so a duration of 0 jumps straight to the final state.
    // Before any Play this gives 0, a clear screen.
    const float toGo = left > 0 ? static_cast<float>(left) / static_cast<float>(length_) : 0;
    return isCovering_ ? 1 - toGo : toGo;
}

void ScreenTransition::Draw(Painter& painter, const Rect& box) const
{
    painter.FillBox(box, 0, profile.color.WithAlpha(profile.color.a * glm::smoothstep(0.0f, 1.0f, Coverage())));
}

}  // namespace Quorvath
