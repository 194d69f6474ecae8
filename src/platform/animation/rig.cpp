/*
 * Blends clips onto objects and component fields in two phases. Blend and CrossFade bind a clip's
 * channels to shared targets on its first use, then pull each target's value toward the sampled
 * keys without touching the scene. Apply then writes the results once and clears the marks for the
 * next round. Each target remembers the value it had when it was bound, which is where a round of
 * blending starts and what it returns to when no clip moves it any longer.
 */
#include "platform/animation/rig.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/scene/component.h"
#include "platform/scene/descendants.h"

namespace Quorvath {
namespace {

using Kind = AnimationChannel::Kind;

constexpr int Unbound = -1;

bool IsVector(const Reflect::Type& type)
{
    using Reflect::TypeOf;
    return &type == &TypeOf<Vec2>() || &type == &TypeOf<Vec3>() || &type == &TypeOf<Vec4>() ||
           &type == &TypeOf<Color>();
}

bool IsAnimatable(const Reflect::Type& type)
{
    return IsVector(type) || &type == &Reflect::TypeOf<float>() || &type == &Reflect::TypeOf<int>() ||
           &type == &Reflect::TypeOf<bool>();
}

/// Room for a value of any type that can be animated.
struct Cell {
    alignas(Vec4) std::byte bytes[sizeof(Vec4)]{};
};

Vec4 Unpack(const Reflect::Type& type, const void* address)
{
    Vec4 value;
    if (type.kind == Reflect::Kind::Bool)
        value.x = *static_cast<const bool*>(address) ? 1 : 0;
    else if (type.kind == Reflect::Kind::Integer)
        value.x = static_cast<float>(*static_cast<const int*>(address));
    else
        std::memcpy(glm::value_ptr(value), address, type.size);
    return value;
}

void Pack(const Reflect::Type& type, void* address, Vec4 value)
{
    // Blends give fractions, so a switch is on from 0.5 upward and an integer is rounded: 0.4
    // writes false, and 2.7 writes 3.
    if (type.kind == Reflect::Kind::Bool)
        *static_cast<bool*>(address) = value.x >= 0.5f;
    else if (type.kind == Reflect::Kind::Integer)
        *static_cast<int*>(address) = RoundToInt(value.x);
    else
        std::memcpy(address, glm::value_ptr(value), type.size);
}

}  // namespace

void Rig::Blend(Object& root, const AnimationClip& clip, float time, float weight)
{
    // With no clip to come from and the progress at 1, the entire weight falls to this clip.
    CrossFade(root, nullptr, 0, &clip, time, 1, weight);
}

void Rig::CrossFade(Object& root, const AnimationClip* from, float fromTime, const AnimationClip* to, float toTime,
                    float progress, float weight)
{
    // Both clips pull on the values as the layers below left them, so the changes are added only afterwards.
    if (from)
        Gather(root, *from, fromTime, weight * (1 - progress));
    if (to)
        Gather(root, *to, toTime, weight * progress);
    if (!from && !to)
        return;
    // From a value of 10, clips at 0 and 20 with a progress of 0.25 and a weight of 1 add -7.5 and
    // 2.5. That gives 5, the plain mix of the two. Adding the first change at once would shift the
    // value that the second one pulls on.
    for (Target& target : targets_)
        target.value += std::exchange(target.change, {});
}

void Rig::Gather(Object& root, const AnimationClip& clip, float time, float weight)
{
    // At the end of a cross-fade the clip being left has a weight of 0 and marks nothing, so that
    // what it alone moved goes back to rest in Apply.
    if (weight <= 0)
        return;
    const float moment = clip.TimeAfter(time);
    for (auto [channel, index] : Paired(clip.Channels(), TargetsOf(root, clip))) {
        if (index == Unbound)
            continue;
        Target& target = At(targets_, index);
        // The first clip of a round starts from the resting value, not from the last frame's
        // result; otherwise a weight of 0.5 would creep closer to the clip with every frame.
        if (!std::exchange(target.isBlended, true))
            target.value = target.rest;
        // An offset's keys count from the resting position: a rest of 1 and a key of 0.5 pull
        // toward 1.5.
        const Vec4 origin = channel.kind == Kind::Offset ? target.rest : Vec4();
        target.change += (origin + channel.Sample(moment, clip.linear) - target.value) * weight;
    }
}

void Rig::Apply()
{
    // By index and on a copy, because switching an object on runs game logic, which may come back here.
    for (std::size_t index = 0; index < targets_.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Target& target = targets_[index];
        const bool isBlended = std::exchange(target.isBlended, false);
        // A target is written in each round that blends it and in the first one that does not,
        // then with its resting value. After that it is left alone, so that other code can set it.
        // The exchange stands first in the condition because wasBlended has to be updated either
        // way.
        if ((std::exchange(target.wasBlended, isBlended) || isBlended) && target.entity)
            Write(Target(target), isBlended ? target.value : target.rest);
    }
}

const std::vector<int>& Rig::TargetsOf(Object& root, const AnimationClip& clip)
{
    // Bindings are kept by the clip's serial alone, without the root, so a rig has to be used with
    // one root. A clip that is already bound does not notice objects added later. The returned
    // reference holds only until another clip is bound, as that may move the elements of clips_.
    for (const BoundClip& bound : clips_) {
        if (bound.serial == clip.Serial())
            return bound.targets;
    }
    BoundClip bound{clip.Serial(), {}};
    for (const AnimationChannel& channel : clip.Channels())
        bound.targets.push_back(Bind(root, channel));
    return clips_.emplace_back(std::move(bound)).targets;
}

int Rig::Bind(Object& root, const AnimationChannel& channel)
{
    // Figures with fewer limbs share their clips with the others.
    Object* const object = FindDescendant(root, channel.path);
    if (!object)
        return Unbound;

    // Offset and Position move the same thing, so both become Position here and can share a
    // target.
    Target target{channel.kind == Kind::Offset ? Kind::Position : channel.kind, object};
    if (channel.kind == Kind::Field && !BindField(*object, channel.field, target)) {
        Log::ErrorOnce("{}: there is no number, switch, vector or colour '{}' to animate", object->Path(),
                       channel.field);
        return Unbound;
    }
    // Channels that move the same thing, from whichever clip, must share one target. A second one
    // would be written separately in Apply, and could take a position already moved by the first
    // as its resting value.
    const auto same = std::find_if(targets_.begin(), targets_.end(), [&](const Target& other) {
        return other.kind == target.kind && other.entity == target.entity && other.address == target.address &&
               other.property == target.property;
    });
    if (same != targets_.end())
        return static_cast<int>(same - targets_.begin());
    target.rest = Read(target);
    targets_.push_back(target);
    return Count(targets_) - 1;
}

bool Rig::BindField(Object& object, std::string_view field, Target& target)
{
    // A field is written as a type, a dot and a member. The first component that is of this type,
    // or derives from it, is taken.
    const std::size_t dot = field.find('.');
    const Reflect::Type* const type = Reflect::FindType(field.substr(0, dot));
    const auto components = object.Components();
    const auto holder = std::find_if(components.begin(), components.end(),
                                     [type](Component* component) { return type && component->GetType().IsA(*type); });
    if (holder == components.end())
        return false;

    target.entity = *holder;
    const Reflect::Type& holderType = (*holder)->GetType();
    // A property goes before a field of the same name, so that its setter runs on each write. Its
    // type is that of the setter's first parameter.
    target.property = holderType.FindProperty(field.substr(dot + 1));
    if (target.property) {
        target.type = &target.property->set.parameters[0]();
    } else if (const Reflect::Field* member = holderType.FindField(field.substr(dot + 1))) {
        target.type = &member->type();
        target.address = member->In((*holder)->Address());
    }
    return target.type && IsAnimatable(*target.type);
}

Vec4 Rig::Read(const Target& target)
{
    if (target.kind == Kind::Field) {
        Cell cell;
        // A property has no address to read from, so its getter fills the cell instead.
        if (target.property)
            target.property->get.Call(*target.entity, nullptr, &cell);
        return Unpack(*target.type, target.property ? &cell : target.address);
    }
    const auto& object = static_cast<const Object&>(*target.entity);
    if (target.kind == Kind::Rotation) {
        // Around zero, as keys are written, so that a blend takes the short way.
        const Vec3 angles = EulerAngles(object.LocalRotation());
        // An angle of 350 is read as -10, so that halfway to a key of 10 lies 0 and not 180.
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
    }
    if (target.kind == Kind::Active)
        return Vec4(object.IsActiveSelf() ? 1 : 0);
    return {target.kind == Kind::Scale ? object.LocalScale() : object.LocalPosition(), 0};
}

void Rig::Write(const Target& target, Vec4 value)
{
    if (target.kind == Kind::Field) {
        Cell cell;
        void* const place = target.property ? &cell : target.address;
        Pack(*target.type, place, value);
        if (target.property)
            target.property->set.Call(*target.entity, &place);
        return;
    }
    // The cast holds because Bind puts a component into the target only for fields, and the object
    // itself for the other kinds.
    auto& object = static_cast<Object&>(*target.entity);
    switch (target.kind) {
    case Kind::Rotation: object.SetLocalRotation(Euler(Vec3(value))); break;
    case Kind::Scale: object.SetLocalScale(value); break;
    case Kind::Active: object.SetActive(value.x >= 0.5f); break;
    default: object.SetLocalPosition(value); break;
    }
}

}  // namespace Quorvath
