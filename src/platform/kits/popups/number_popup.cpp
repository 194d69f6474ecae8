/*
 * Spawn takes a copy of the template from the pool, stamps it with its text and birth time, and
 * starts the routine that despawns it after its lifetime. Draw derives height and alpha from the
 * age alone, so nothing is updated between frames.
 */
#include "platform/kits/popups/number_popup.h"

#include "platform/kits/pooling/pooling.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/ui/painter.h"

namespace Quorvath {

REFLECT(NumberPopup, BASE(Surface), FIELDS(number, prefix, color, size, lifetime, height, rise), OVERLOAD(Spawn, Vec3),
        OVERLOAD(Spawn, Vec3, float));

Ref<NumberPopup> NumberPopup::Spawn(Vec3 position, float value)
{
    const Ref<NumberPopup> copy = Pooling::Spawn(Owner(), position, {})->Get<NumberPopup>();
    copy->number = value;
    // The text is made once, here: changing the copy's number afterwards does not change what it
    // shows.
    copy->text_ = fmt::format("{}{}", prefix, value);
    copy->bornAt_ = Time::Now();
    copy->Start("Live", copy->Live());
    return copy;
}

Routine NumberPopup::Live()
{
    co_await Seconds(lifetime);
    Pooling::Despawn(Owner());
}

void NumberPopup::Draw(Painter& painter, const Rect& box) const
{
    constexpr float FadesFrom = 0.6f;
    const Ref<Camera> camera = Camera::Shown();
    if (!camera)
        return;
    const float age = InverseLerp(0, lifetime, static_cast<float>(Time::Now() - bornAt_));
    // The climb slows towards the end: at half its age it has covered 0.5 * 1.5 = 0.75 of the
    // rise.
    const Vec3 seen = camera->WorldToViewport(Owner().Position() + WorldUp * (height + rise * age * (2 - age)));
    if (seen.z < camera->nearClip)
        return;
    // Fades over the last part of its life: at age 0.8 the alpha is (0.8 - 1) / (0.6 - 1) = half.
    const Color faded = color.WithAlpha(color.a * InverseLerp(1, FadesFrom, age));
    painter.DrawText(text_, Rect::Around(box.At(seen), {}),
                     {.size = size,
                      .color = faded,
                      .align = Anchor::Center,
                      .isBold = true,
                      .wraps = false,
                      .outline = Colors::Black});
}

}  // namespace Quorvath
