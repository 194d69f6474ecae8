/*
 * Fades a canvas group by stepping its alpha once a frame in a routine. FadeIn and FadeOut start
 * their routines under one name, by which StopFade also ends them. A new fade goes on from the
 * current alpha.
 */
#include "platform/kits/character/ui/fading_canvas.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/canvas.h"

namespace Quorvath {

namespace {

constexpr std::string_view Fading = "Fade";

}  // namespace

REFLECT(FadingCanvas, FIELDS(fadeTime, holdTime, startsHidden), OPERATIONS(FadeIn, FadeOut, StopFade));

void FadingCanvas::OnCreate()
{
    // Even an unchanged alpha is set again, to bring the pointer flags in line with it.
    SetAlpha(startsHidden ? 0 : Group().alpha);
}

void FadingCanvas::FadeIn()
{
    Restart(Fading, Appear());
}

void FadingCanvas::FadeOut()
{
    Restart(Fading, Fade(0));
}

void FadingCanvas::StopFade()
{
    StopRoutine(Fading);
}

Routine FadingCanvas::Appear()
{
    co_await Fade(1);
    if (holdTime <= 0)
        co_return;
    if (Owner().IsActive())
        co_await RealSeconds(holdTime);
    co_await Fade(0);
}

Routine FadingCanvas::Fade(float alpha)
{
    // A hidden object cannot wait, and nobody would see it fade.
    while (fadeTime > 0 && Owner().IsActive() && Group().alpha != alpha) {
        co_await NextFrame();
        // With a fadeTime of 0.25, a frame of 0.05 seconds moves alpha by 0.2, so a full fade
        // takes five.
        SetAlpha(MoveTowards(Group().alpha, alpha, Time::RealDelta() / fadeTime));
    }
    // Reached at once when there is no fade time or the object is inactive.
    SetAlpha(alpha);
}

void FadingCanvas::SetAlpha(float alpha)
{
    CanvasGroup& group = Group();
    group.alpha = alpha;
    // At alpha 0 an invisible canvas must not catch clicks.
    group.interactable = group.blocksPointer = alpha > 0;
}

CanvasGroup& FadingCanvas::Group()
{
    const Ref<CanvasGroup> group = Owner().Get<CanvasGroup>();
    return group ? *group : *Owner().Add<CanvasGroup>();
}

}  // namespace Quorvath
