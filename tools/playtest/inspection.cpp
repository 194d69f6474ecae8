/*
 * Follows a dotted name such as `bag.items.0.amount` from an entity to a value, which can then be
 * shown, set or matched against a node. The constructor makes the whole walk, with `place_`
 * holding the type and address reached so far. Results of getters and calls are kept in `held_`,
 * so they are as old as the inspection, and a later look needs a new one. A reference on the way
 * starts afresh at the entity it points to, which also decides anew whether the value can be set.
 */
#include "playtest/inspection.h"

#include <charconv>

#include "platform/core/text.h"
#include "platform/scene/component.h"

namespace Quorvath::Playtest {
namespace {

using Content::Node;
using Reflect::Kind;
using Reflect::Type;

constexpr double Tolerance = 0.0001;

bool IsNumber(const Type& type)
{
    return type.kind == Kind::Integer || type.kind == Kind::Real || type.kind == Kind::Enumeration;
}

/// A float cannot come closer to a large number than its own spacing, so the number is first made one.
double AsStored(const Type& type, double number)
{
    // Where a Real is a float, 16777217 is stored as 16777216. Without this step, a found 16777216
    // would miss a `min` of 16777217 by 1, though no float comes closer.
    Reflect::Value stored(type);
    return type.kind == Kind::Real && Reflect::WriteNumber(type, stored.Address(), number)
               ? Reflect::ReadNumber(type, stored.Address())
               : number;
}

bool AreEqual(const Type& type, const void* left, const void* right)
{
    constexpr float AngleTolerance = 0.02f;

    if (IsNumber(type)) {
        const double a = Reflect::ReadNumber(type, left);
        const double b = Reflect::ReadNumber(type, right);
        // The plain comparison is there for infinities: their difference is NaN, which is within
        // no tolerance.
        return a == b || std::abs(a - b) <= Tolerance;
    }
    // This must come before the switch, which would go by the kind of the type and not by the
    // angle between the two rotations.
    if (&type == &Reflect::TypeOf<Quat>())
        return Angle(*static_cast<const Quat*>(left), *static_cast<const Quat*>(right)) <= AngleTolerance;

    switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(left) == *static_cast<const bool*>(right);
    case Kind::Text: return *static_cast<const std::string*>(left) == *static_cast<const std::string*>(right);
    case Kind::Reference:
        // References are equal if they lead to the same entity, or both to none.
        return static_cast<const AnyRef*>(left)->GetEntity() == static_cast<const AnyRef*>(right)->GetEntity();
    case Kind::Record:
        return std::all_of(type.fields.begin(), type.fields.end(), [&](const Reflect::Field& field) {
            return AreEqual(field.type(), field.In(left), field.In(right));
        });
    default: return false;
    }
}

std::string Describe(const Type& type, const void* address)
{
    std::string inside;
    switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(address) ? "true" : "false";
    case Kind::Text: return fmt::format("\"{}\"", *static_cast<const std::string*>(address));
    case Kind::Enumeration:
        if (const auto* enumerator = type.FindEnumerator(Reflect::ReadInteger(type, address)))
            return std::string(enumerator->name);
        // An enumeration value without a name is shown as its number.
        [[fallthrough]];
    case Kind::Integer: return std::to_string(Reflect::ReadInteger(type, address));
    case Kind::Real: return fmt::format("{:.7g}", Reflect::ReadNumber(type, address));
    case Kind::Optional: return type.count(address) ? Describe(type.element(), type.at(address, 0)) : "null";
    case Kind::Reference: {
        const Entity* target = static_cast<const AnyRef*>(address)->GetEntity();
        return target ? target->Label() : "null";
    }
    case Kind::List:
        for (std::size_t index = 0; index < type.count(address); ++index)
            inside += (index ? ", " : "") + Describe(type.element(), type.at(address, index));
        return fmt::format("[{}]", inside);
    case Kind::Record:
        for (const Reflect::Field& field : type.fields) {
            inside +=
                fmt::format("{}{}{}", inside.empty() ? "" : ", ", type.isTuple ? "" : fmt::format("{}: ", field.name),
                            Describe(field.type(), field.In(address)));
        }
        return type.isTuple ? fmt::format("[{}]", inside) : fmt::format("{{{}}}", inside);
    default: return std::string(type.name);
    }
}

}  // namespace

Inspection::Inspection(const Content::Reader& reader, const Content::Reader::Member& member, const Node& where,
                       std::span<const Node> arguments)
    : reader_(reader), where_(where)
{
    const std::vector<std::string_view> names = Split(member.name, '.');
    // The arguments belong to the first name alone. For `GetSlot.amount` with the argument 3,
    // `GetSlot` is called with 3 and `amount` is then looked up in its result.
    StepIntoEntity(*member.entity, names.front(), arguments);
    for (const std::string_view name : std::span(names).subspan(1))
        Step(name);
}

void Inspection::StepIntoEntity(Entity& entity, std::string_view name, std::span<const Node> arguments)
{
    const Type& type = entity.GetType();
    // Without arguments a property is tried first, then a field, then a call. With arguments only
    // a call can be meant.
    property_ = arguments.empty() ? type.FindProperty(name) : nullptr;
    propertyOwner_ = &entity;
    // This is set anew for each entity on the way: the result of a call cannot be set, but a field
    // of the entity that it refers to can.
    isWritable_ = true;

    if (property_) {
        // The getter fills a copy, so a change to it reaches the entity only through the setter
        // that `Set` calls.
        place_ = Hold(property_->get.result());
        property_->get.Call(entity, nullptr, place_.address);
    } else if (const Reflect::Field* field = arguments.empty() ? type.FindField(name) : nullptr) {
        place_ = {&field->type(), field->In(entity.Address())};
    } else {
        const Binding call = reader_.ReadCall({&entity, name}, where_, arguments);
        // This is tested before the call, so an operation without a result is refused without
        // having run.
        if (!call.operation->result)
            where_.Fail(fmt::format("{} has no result", name));
        place_ = Hold(call.operation->result());
        isWritable_ = false;
        Reflect::Call(*call.operation, entity, call.arguments, place_.address);
    }
}

void Inspection::Step(std::string_view name)
{
    // These are copies, since a branch below replaces `place_` and still reads the old address
    // afterwards.
    const auto [type, address] = place_;
    std::size_t index = 0;
    // The digits must reach the end of the name: `12` is an index, `1a` is not.
    const bool isIndex = !name.empty() && std::from_chars(name.begin(), name.end(), index).ptr == name.end();

    // A filled optional is unwrapped and the same name tried on its content. An empty one, like a
    // null reference or an index past the end, passes these branches and fails unless the type
    // itself has a field of that name.
    if (type->kind == Kind::Optional && type->count(address) != 0) {
        place_ = {&type->element(), type->at(address, 0)};
        Step(name);
    } else if (type->kind == Kind::Reference && *static_cast<AnyRef*>(address)) {
        StepIntoEntity(*static_cast<AnyRef*>(address)->GetEntity(), name, {});
    } else if (type->kind == Kind::List && name == "size") {
        place_ = Hold(Reflect::TypeOf<int>());
        *static_cast<int*>(place_.address) = static_cast<int>(type->count(address));
        isWritable_ = false;
    } else if (type->kind == Kind::List && isIndex && index < type->count(address)) {
        place_ = {&type->element(), type->at(address, index)};
    } else if (const Reflect::Field* field = type->FindField(name)) {
        place_ = {&field->type(), field->In(address)};
    } else {
        where_.Fail(fmt::format("expected '{}' on the way to {}, found {}", name, where_.text, Show()));
    }
}

Inspection::Place Inspection::Hold(const Type& type)
{
    // Values held earlier must keep their addresses while `held_` grows, as the walk may still be
    // reading from inside one.
    return {&type, held_.emplace_back(type).Address()};
}

std::string Inspection::Show() const
{
    return Describe(*place_.type, place_.address);
}

void Inspection::Set(const Node& value)
{
    if (!isWritable_)
        where_.Fail(fmt::format("{} cannot be set", where_.text));
    reader_.Read(value, *place_.type, place_.address);
    // For `position.x` the line above changes x in the copy, and the setter then gets the whole
    // position. The last held value is still that copy: after it only `size` adds another, which
    // forbids setting, or a further entity, which replaces `property_`.
    if (property_)
        Guarded(*propertyOwner_, [&] { Reflect::Call(property_->set, *propertyOwner_, {&held_.back(), 1}); });
}

bool Inspection::Matches(Place place, const Node& expected) const
{
    const auto [type, address] = place;
    // This comes before the optional is unwrapped, so that {not: null} holds for an optional with
    // any value in it.
    if (const Node* opposite = expected.IsMap() ? expected.Find("not") : nullptr)
        return !Matches(place, *opposite);
    if (type->kind == Kind::Optional) {
        return type->count(address) == 0
                   ? expected.IsNull()
                   : !expected.IsNull() && Matches({&type->element(), type->at(address, 0)}, expected);
    }
    if (expected.IsMap())
        return MatchesMap(place, expected);

    if (type->kind == Kind::List) {
        const std::vector<Node>& items = expected.Sequence();
        // A list must agree in length and order.
        bool isSame = items.size() == type->count(address);
        for (std::size_t index = 0; isSame && index < items.size(); ++index)
            isSame = Matches({&type->element(), type->at(address, index)}, items[index]);
        return isSame;
    }
    // The expected node is read as the type of the found value, so both sides of the comparison
    // have the same form.
    const Reflect::Value value(*type);
    reader_.Read(expected, *type, value.Address());
    return AreEqual(*type, address, value.Address());
}

bool Inspection::MatchesMap(Place place, const Node& expected) const
{
    const Type& type = *place.type;
    const auto holds = [&](const Node& test) {
        if (IsNumber(type) && (test.key == "min" || test.key == "max")) {
            const double excess = Reflect::ReadNumber(type, place.address) - AsStored(type, test.Number());
            // With `max: 5` a found 5.00005 exceeds by 0.00005 and passes.
            return test.key == "min" ? excess >= -Tolerance : excess <= Tolerance;
        }
        if (type.kind == Kind::Text && test.key == "contains")
            return static_cast<const std::string*>(place.address)->find(test.Text()) != std::string::npos;
        // Fields that the map does not name are not looked at: {x: 1} accepts any y. A test may
        // itself be a map, as in {x: {min: 0}}.
        const Reflect::Field* field = type.FindField(test.key);
        if (!field)
            test.FailAtKey(fmt::format("'{}' says nothing about {}", test.key, Describe(type, place.address)));
        return Matches({&field->type(), field->In(place.address)}, test);
    };
    // All the tests must hold, so {min: 2, max: 5} is a range, and an empty map accepts anything.
    return std::all_of(expected.items.begin(), expected.items.end(), holds);
}

}  // namespace Quorvath::Playtest
