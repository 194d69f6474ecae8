/*
 * Turns the steps of a playtest into fed buttons, axes, pointer positions and touches, and checks
 * the focus and the device. A logical name is first translated to the input that fits the device
 * and whether a menu has the focus; this happens anew at each feed, as both can change between
 * steps. Steps such as `press` and `tap` run frames themselves, while `hold`, `axis` and `release`
 * only feed and leave the frames to later steps.
 */
#include "platform/input/input.h"
#include "platform/kits/network/network.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface.h"
#include "playtest/steps.h"

namespace Quorvath::Playtest {
namespace {

using Content::Node;

// `Pad` and `Touch` stand for Joystick and Mobile. Other text is left to the reader, to accept or
// refuse.
InputDevice ReadDevice(const Node& value)
{
    if (value.text == "Pad")
        return InputDevice::Joystick;
    return value.text == "Touch" ? InputDevice::Mobile : Content::Reader().Read<InputDevice>(value);
}

void CheckName(const Node& name)
{
    // A name counts as known if Mobile has it, whatever device is in use when the step runs.
    if (!Input::Has(name.Text(), InputDevice::Mobile))
        name.Fail(fmt::format("there is no input named '{}'", name.text));
}

/// What a player would use for a logical name, so that whoever reads that key, button or stick hears it too.
std::string_view PlayersChoice(InputDevice device, std::string_view name)
{
    const bool isPad = device == InputDevice::Joystick;
    // A focus on an inactive object does not count as being in a menu.
    const bool isInMenu = EventSystem::Focus() && EventSystem::Focus()->IsActive();
    // Any device but the keyboard gets the pad's button here, Mobile included.
    if (name == "Submit")
        return device == InputDevice::Keyboard ? "Return" : "A";
    if (name == "Cancel")
        return device == InputDevice::Keyboard ? "Escape" : "B";
    if (isPad && name == "Horizontal")
        return isInMenu ? "D-Pad Horizontal" : "LeftAnalogHorizontal";
    if (isPad && name == "Vertical")
        return isInMenu ? "D-Pad Vertical" : "LeftAnalogVertical";
    return name;
}

void Feed(const Node& name, float value)
{
    const InputDevice device = Input::DeviceOf(name.text);
    const std::string_view chosen = PlayersChoice(device, name.text);
    Input::Feed(device, chosen, value);
    // A menu may have opened or closed since this axis of the pad was last set.
    for (const std::string& rival : {"D-Pad " + name.text, "LeftAnalog" + name.text}) {
        // If the stick was pushed to 1 in play and a menu then took the focus, the next feed goes
        // to the D-Pad, and without this the stick would stay at 1. Names that are no axes, such
        // as Submit, have no such rivals and are skipped by `Has`.
        if (rival != chosen && Input::Has(rival, InputDevice::Joystick))
            Input::Feed(InputDevice::Joystick, rival, 0);
    }
}

void Release(const Node& name)
{
    // The device may have changed while the button was down.
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Joystick, InputDevice::Mobile})
        Input::Feed(device, PlayersChoice(device, name.text), 0);
}

void Press(Session& session, const Node& name)
{
    Feed(name, 1);
    // The frame lets the game see the button down. Without it the 1 would be overwritten by the 0
    // before any frame had run.
    session.RunFrames(1);
    Feed(name, 0);
    session.RunFrames(1);
}

void CheckAxis(const Node& value)
{
    if (!value.IsSequence() || value.items.size() != 2)
        value.FailExpecting("[axis, value]");
    CheckName(value.items[0]);
    // The number is dropped; the call is made so that a value which is no number fails in the
    // check.
    value.items[1].Number();
}

Ref<Object> ObjectAt(Session& session, const Node& path)
{
    return session.SceneReader().Read<Ref<Object>>(path);
}

void Click(Session& session, const Node& path)
{
    if (const Outcome clicked = EventSystem::Click(*ObjectAt(session, path)); !clicked)
        path.Fail(fmt::format("expected to click {}, but {}", path.text, clicked.Cause()));
}

/// Reads `[x, y]` in pixels, a path for the centre of that object, or `[path, x, y]` in fractions of its rectangle.
Vec2 ReadPoint(Session& session, const Node& value)
{
    if (value.IsSequence() && value.items.size() != 3)
        return Content::Reader().Read<Vec2>(value);
    const Node& path = value.IsSequence() ? value.items[0] : value;
    const Ref<Object> object = ObjectAt(session, path);
    // The layout is asked for at each step, so that the point follows an object that has moved
    // since the last one.
    const Placement* const placement = Interface::Get().LayOut().Find(object);
    if (!placement)
        path.Fail(fmt::format("expected {} on the screen, found it inactive or on no canvas", path.text));
    return placement->OnScreen().At(value.IsSequence() ? Vec2(value.items[1].Number(), value.items[2].Number())
                                                       : Vec2(0.5f));
}

void MovePointer(Session& session, const Node& value)
{
    Input::FeedPointer(ReadPoint(session, value));
    session.RunFrames(1);
}

template <TouchPhase Phase>
void MoveFinger(Session& session, const Node& value)
{
    // `touch`, `drag` and `lift` differ in the phase alone, so a gesture is written as one touch,
    // some drags and a lift, of one frame each.
    Input::FeedTouch({0, Phase, ReadPoint(session, value)});
    session.RunFrames(1);
}

void Tap(Session& session, const Node& value)
{
    // The point is read once, so the finger lifts where it came down even if the first frame moves
    // the object.
    const Vec2 point = ReadPoint(session, value);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::FeedTouch({0, phase, point});
        session.RunFrames(1);
    }
}

void ExpectFocus(Session& session, const Node& path)
{
    const Ref<Object> focus = EventSystem::Focus();
    // The objects themselves are compared, so two of the same name are told apart.
    if (focus.Get() != ObjectAt(session, path).Get())
        path.Fail(
            fmt::format("expected the focus on {}, found it on {}", path.Show(), focus ? focus->Path() : "nothing"));
}

void ExpectDevice(Session&, const Node& value)
{
    if (Input::Device() != ReadDevice(value))
        value.Fail(fmt::format("expected the device {}, found another", value.text));
}

void CheckDevice(const Node& value)
{
    ReadDevice(value);
}

void SetNetwork(Session&, const Node& value)
{
    Network::Get().SetReachable(Content::Reader().Read<bool>(value));
}

}  // namespace

// The steps that take a point have no check, because a path in it can be resolved only against a
// loaded scene.
void AddInputSteps(StepTable& steps)
{
    steps["press"] = {Press, CheckName};
    steps["hold"] = {[](Session&, const Node& name) { Feed(name, 1); }, CheckName};
    steps["release"] = {[](Session&, const Node& name) { Release(name); }, CheckName};
    steps["axis"] = {
        [](Session&, const Node& value) { Feed(value.items[0], static_cast<float>(value.items[1].Number())); },
        CheckAxis};
    steps["device"] = {[](Session&, const Node& value) { Input::SetDevice(ReadDevice(value)); }, CheckDevice};

    steps["click"] = {Click, CheckText};
    steps["pointer"] = {MovePointer};
    steps["tap"] = {Tap};
    steps["touch"] = {MoveFinger<TouchPhase::Began>};
    steps["drag"] = {MoveFinger<TouchPhase::Moved>};
    steps["lift"] = {MoveFinger<TouchPhase::Ended>};
    steps["network"] = {SetNetwork, CheckBool};

    steps["expect_focus"] = {ExpectFocus};
    steps["expect_device"] = {ExpectDevice, CheckDevice};
}

}  // namespace Quorvath::Playtest
