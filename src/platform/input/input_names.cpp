/*
 * Builds the fixed table of input names once, on the first call of Get. Each name has one id
 * shared by all devices, a bit mask of the devices that carry it, and links that let controls
 * drive others with a weight of 1 or -1. The constructor fills it through Add, AddAll and Combine;
 * afterwards callers see it only as const.
 */
#include "platform/input/input_names.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace Quorvath {
namespace {

unsigned BitOf(InputDevice device)
{
    // The enumerator is the bit's position: Keyboard 1, Joystick 2, Mobile 4.
    return 1U << static_cast<unsigned>(device);
}

}  // namespace

const InputNames& InputNames::Get()
{
    static const InputNames names;
    return names;
}

InputNames::InputNames()
{
    AddKeyboard();
    AddPad();
    // Both names already have ids from the keyboard and pad, so this only adds the Mobile bit and
    // the link.
    Combine(InputDevice::Mobile, "Submit", "A");
    Combine(InputDevice::Mobile, "Cancel", "B");
}

void InputNames::AddKeyboard()
{
    constexpr InputDevice Keyboard = InputDevice::Keyboard;
    AddAll(Keyboard, "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z");
    AddAll(Keyboard, "Alpha0,Alpha1,Alpha2,Alpha3,Alpha4,Alpha5,Alpha6,Alpha7,Alpha8,Alpha9");
    AddAll(Keyboard, "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12");
    AddAll(Keyboard, "Escape,Return,KeypadEnter,Backspace,Tab,Space,CapsLock,Insert,Delete,Home,End,PageUp,PageDown");
    AddAll(Keyboard, "LeftShift,RightShift,LeftControl,RightControl,LeftAlt,RightAlt");
    AddAll(Keyboard, "UpArrow,DownArrow,LeftArrow,RightArrow");
    AddAll(Keyboard, "Mouse0,Mouse1,Mouse2,Mouse X,Mouse Y,Mouse ScrollWheel");

    // The arrow pairs are linked before the axes that use them, so in list order LeftArrow feeds
    // HorizontalArrow with -1 before HorizontalArrow feeds Horizontal with 1.
    Combine(Keyboard, "HorizontalArrow", "RightArrow", "LeftArrow");
    Combine(Keyboard, "VerticalArrow", "UpArrow", "DownArrow");
    Combine(Keyboard, "Horizontal", "D,HorizontalArrow", "A");
    Combine(Keyboard, "Vertical", "W,VerticalArrow", "S");
    Combine(Keyboard, "Submit", "Return,KeypadEnter,Space");
    Combine(Keyboard, "Cancel", "Escape,Backspace");
}

void InputNames::AddPad()
{
    constexpr InputDevice Pad = InputDevice::Joystick;
    AddAll(Pad, "A,B,X,Y,Start,Back,LB,RB,LT,RT,LeftStickClick,RightStickClick");
    AddAll(Pad, "LeftAnalogHorizontal,LeftAnalogVertical,RightAnalogHorizontal,RightAnalogVertical");

    // The four D-Pad directions are missing from the lists above; Combine registers them as it
    // links them.
    Combine(Pad, "D-Pad Horizontal", "D-Pad Right", "D-Pad Left");
    Combine(Pad, "D-Pad Vertical", "D-Pad Up", "D-Pad Down");
    Combine(Pad, "Horizontal", "LeftAnalogHorizontal,D-Pad Horizontal");
    Combine(Pad, "Vertical", "LeftAnalogVertical,D-Pad Vertical");
    Combine(Pad, "Submit", "A");
    Combine(Pad, "Cancel", "B");
}

int InputNames::Find(std::string_view name) const
{
    const auto found = ids_.find(name);
    return found == ids_.end() ? Unknown : found->second;
}

bool InputNames::IsOn(int id, InputDevice device) const
{
    // Unknown must be ruled out before the id indexes `devices_`. Mobile accepts any known id,
    // whether or not its bit is set.
    return id != Unknown && (device == InputDevice::Mobile || (At(devices_, id) & BitOf(device)) != 0);
}

int InputNames::Add(InputDevice device, std::string_view name)
{
    // emplace leaves an existing entry alone, so a repeated name keeps its id and only gains a
    // bit. "A" is added for all three devices and ends with the mask 7.
    const auto [entry, isNew] = ids_.emplace(name, Count());
    if (isNew)
        devices_.push_back(0);
    At(devices_, entry->second) |= BitOf(device);
    return entry->second;
}

void InputNames::AddAll(InputDevice device, std::string_view names)
{
    for (const std::string_view name : Split(names, ','))
        Add(device, name);
}

void InputNames::Combine(InputDevice device, std::string_view name, std::string_view positive,
                         std::string_view negative)
{
    const int target = Add(device, name);
    for (const std::string_view source : Split(positive, ','))
        links_.push_back({device, target, Add(device, source), 1});
    // `negative` is a single name, not a list. Without this test an empty one would be registered
    // as a control of its own.
    if (!negative.empty())
        links_.push_back({device, target, Add(device, negative), -1});
}

}  // namespace Quorvath
