/*
 * Moves the pointer by a pad's stick each frame, lets the marker follow it and turns the click
 * control into a click at that spot. With another device in use it only hides the marker.
 */
#include "platform/kits/character/controls/pad_pointer.h"

#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Quorvath {

namespace {

constexpr float ScreenHeightsPerSpeed = 0.1f;

void PlaceMarker(Object& marker, Vec2 pixels)
{
    const Ref<Canvas> canvas = marker.GetInParents<Canvas>();
    if (const Ref<RectTransform> rectangle = marker.Get<RectTransform>(); rectangle && canvas)
        rectangle->offset = canvas->ScreenToOffset(pixels);
}

}  // namespace

REFLECT(PadPointer, FIELDS(mouseSpeed, horizontal, vertical, click, marker));

void PadPointer::OnFrame()
{
    const bool isPadInUse = Input::Device() == InputDevice::Joystick;
    if (marker)
        marker->SetActive(isPadInUse);
    if (!isPadInUse)
        return;

    const Vec2 screen = Screen::Get().Size();
    // Scaling by the screen's height keeps the pace alike at all resolutions: at speed 8 and 1000
    // pixels, full tilt covers 8 * 0.1 * 1000 = 800 pixels a second.
    const Vec2 step =
        Vec2(horizontal.Axis(), vertical.Axis()) * (mouseSpeed * ScreenHeightsPerSpeed * screen.y * Time::RealDelta());
    const Vec2 position = glm::clamp(Input::PointerPosition() + step, Vec2(), screen);
    // A stick at rest feeds nothing in.
    if (step != Vec2())
        Input::FeedPointer(position);
    if (marker)
        PlaceMarker(*marker, position);
    if (click.WasPressed())
        EventSystem::ClickAt(position);
}

}  // namespace Quorvath
