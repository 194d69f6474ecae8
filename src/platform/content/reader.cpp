/*
 * Fills live values from nodes by following the reflected type of each target. Read switches on
 * the type's kind and writes through a raw address, calling itself for list elements, record
 * fields and optional values. References and callback targets go through ReadTarget, which yields
 * an asset or template from the Library or an object found by its path, and Pick then chooses that
 * entity or a component on it. Mistakes surface as an Error at the node's place, and ReadCall also
 * uses that Error to move on to its next overload.
 */
#include "platform/content/reader.h"

#include <charconv>

#include "platform/content/library.h"
#include "platform/scene/component.h"

namespace Quorvath::Content {
namespace {

using Reflect::Kind;
using Reflect::Type;
using Reflect::TypeOf;

// Judges by the first character only, so "-1" and "3x" both count and the latter then fails in
// Number. A quoted "3" does not count and is looked up as a name.
bool LooksLikeNumber(const Node& node)
{
    return node.IsScalar() && !node.isQuoted && node.text.find_first_of("-0123456789") == 0;
}

bool ReadBool(const Node& node)
{
    // Only these two spellings of each value are taken; "yes" or "TRUE" fails.
    const bool isTrue = node.text == "true" || node.text == "True";
    if (!node.IsScalar() || node.isQuoted || (!isTrue && node.text != "false" && node.text != "False"))
        node.FailExpecting("true or false");
    return isTrue;
}

std::int64_t ReadEnumerator(const Node& node, const Type& type)
{
    // A list combines flags: enumerators of value 1 and 4 give 5, and an empty list gives 0.
    if (node.IsSequence()) {
        std::int64_t flags = 0;
        for (const Node& flag : node.items)
            flags |= ReadEnumerator(flag, type);
        return flags;
    }
    // A number must be the value of a listed enumerator too, so a combination of flags can't be
    // given as their sum unless the type names that sum.
    const Reflect::Enumerator* found =
        LooksLikeNumber(node) ? type.FindEnumerator(Reader().Read<std::int64_t>(node)) : type.FindEnumerator(node.text);
    if (found)
        return found->value;

    std::string names;
    for (const Reflect::Enumerator& enumerator : type.enumerators)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", enumerator.name);
    node.FailExpecting(fmt::format("one of {}", names));
}

LayerMask ReadLayerMask(const Node& node)
{
    // A number is the whole mask, not the index of a layer: 5 is binary 101 and sets bits 0 and 2.
    // In a list, by contrast, each element goes through ReadLayer, where 5 is a layer's index.
    if (LooksLikeNumber(node))
        return {static_cast<std::uint32_t>(Reader().Read<std::int64_t>(node))};
    if (node.IsScalar())
        return node.text == "Everything" ? LayerMask::Everything()
               : node.text == "Nothing"  ? LayerMask()
                                         : LayerMask::Of(ReadLayer(node));
    LayerMask mask;
    // Null counts as an empty list here and gives an empty mask.
    for (const Node& layer : node.Sequence())
        mask = mask | LayerMask::Of(ReadLayer(layer));
    return mask;
}

/// Reads "#rrggbb" or "#rrggbbaa".
Color ReadHexColor(const Node& node)
{
    // A colour without alpha becomes opaque. "#336699" turns into "#336699ff", whose channels are
    // 51, 102, 153 and 255, or 0.2, 0.4, 0.6 and 1.
    const std::string digits = node.text.size() == 7 ? node.text + "ff" : node.text;
    std::uint32_t bits = 0;
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], &digits[9], bits, 16).ptr != &digits[9])
        node.FailExpecting("a colour");
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const Reflect::Field& FieldOf(const Type& type, const Node& entry)
{
    const Reflect::Field* field = type.FindField(entry.key);
    if (!field)
        entry.FailAtKey(fmt::format("{} has no field '{}'", type.name, entry.key));
    return *field;
}

/// The entity itself, or the first component on it, that passes the test.
template <class Test>
Entity* Pick(Entity& target, Test test)
{
    // The entity comes before its components, and components are tried in their order on the
    // object, so with two that pass the earlier one wins.
    if (test(target))
        return &target;
    if (const auto* object = dynamic_cast<Object*>(&target)) {
        for (Component* component : object->Components()) {
            if (test(*component))
                return component;
        }
    }
    return nullptr;
}

int TextCount(const Reflect::Operation* operation)
{
    return static_cast<int>(std::count_if(operation->parameters.begin(), operation->parameters.end(),
                                          [](Reflect::TypeGetter type) { return type().kind == Kind::Text; }));
}

}  // namespace

int ReadLayer(const Node& node)
{
    // A name and an index share the range check below, which keeps the result within 0 and
    // Layers::Count - 1 for callers that make a mask of it.
    const int layer = LooksLikeNumber(node) ? Reader().Read<int>(node) : Layers::IndexOf(node.Text());
    if (layer < 0 || layer >= Layers::Count)
        node.Fail(fmt::format("unknown layer '{}'", node.text));
    return layer;
}

// Runs the type's own hook, if it has one, once its fields are filled. A GameError knows no place
// in the content, so it is thrown again as an Error at the line of the node's key.
void FinishLoading(const Node& node, const Type& type, void* address)
{
    try {
        if (type.afterLoad)
            type.afterLoad(address);
    } catch (const GameError& error) {
        node.FailAtKey(error.what());
    }
}

// `address` must point to a living value of exactly `type`, since the casts below are unchecked.
void Reader::Read(const Node& node, const Type& type, void* address) const
{
    switch (type.kind) {
    case Kind::Bool: *static_cast<bool*>(address) = ReadBool(node); break;
    case Kind::Integer:
    case Kind::Real:
        // The number is parsed as a double first, and WriteNumber refuses what the target type
        // can't hold.
        if (!Reflect::WriteNumber(type, address, node.Number()))
            node.FailExpecting(fmt::format("{} within range", type.name));
        break;
    case Kind::Text:
        if (node.isAsset)
            node.FailExpecting("a text");
        *static_cast<std::string*>(address) = node.IsNull() ? std::string() : node.Text();
        break;
    case Kind::Enumeration: static_cast<void>(Reflect::WriteInteger(type, address, ReadEnumerator(node, type))); break;
    case Kind::Record: ReadRecord(node, type, address); break;
    case Kind::List: ReadList(node, type, address); break;
    case Kind::Optional:
        // Null empties the optional; otherwise room for one value is made before the value is read
        // into it.
        type.resize(address, node.IsNull() ? 0 : 1);
        if (!node.IsNull())
            Read(node, type.element(), type.at(address, 0));
        break;
    case Kind::Reference: *static_cast<AnyRef*>(address) = ReadReference(node, type); break;
    case Kind::Callbacks: {
        // The bindings are gathered apart and handed over at the end, so a mistake in one line
        // leaves the entity's list as it was.
        std::vector<Binding> bindings;
        for (const Node& line : node.Sequence())
            bindings.push_back(ReadBinding(line, type.parameters));
        static_cast<CallbackList*>(address)->SetBindings(std::move(bindings));
        break;
    }
    case Kind::Opaque:
        if (!node.IsNull())
            node.Fail(fmt::format("content cannot give a {}", type.name));
        break;
    }
}

// Entries are applied in the order they are written, and those before a mistake stay applied.
// Unlike ReadRecord this does not call FinishLoading, which is left to the caller.
void Reader::ReadFields(const Node& node, Entity& entity, std::string_view ignored) const
{
    const Type& type = entity.GetType();
    for (const Node& entry : node.Map()) {
        if (!ignored.empty() && entry.key == ignored)
            continue;
        // A field hides a property of the same name. With neither, FieldOf reports the unknown
        // key.
        const Reflect::Property* property = type.FindField(entry.key) ? nullptr : type.FindProperty(entry.key);
        if (!property) {
            const Reflect::Field& field = FieldOf(type, entry);
            Read(entry, field.type(), field.In(entity.Address()));
            continue;
        }
        // A property has no address to write to, so the value is read into a temporary of the
        // setter's first parameter type and passed to the setter.
        const Reflect::Value value(property->set.parameters[0]());
        Read(entry, value.GetType(), value.Address());
        try {
            Reflect::Call(property->set, entity, {&value, 1});
        } catch (const GameError& error) {
            entry.Fail(error.what());
        }
    }
}

// A map sets just the fields it names, and the others keep the values they had. The short forms, a
// layer mask or a tuple's list, are tried only when the node is not a map.
void Reader::ReadRecord(const Node& node, const Type& type, void* address) const
{
    if (&type == &TypeOf<LayerMask>() && !node.IsMap()) {
        *static_cast<LayerMask*>(address) = ReadLayerMask(node);
    } else if (type.isTuple && !node.IsMap()) {
        ReadTuple(node, type, address);
    } else {
        for (const Node& entry : node.Map()) {
            const Reflect::Field& field = FieldOf(type, entry);
            Read(entry, field.type(), field.In(address));
        }
    }
    // Comes last because the hook may look at several fields together.
    FinishLoading(node, type, address);
}

void Reader::ReadTuple(const Node& node, const Type& type, void* address) const
{
    const bool isColor = &type == &TypeOf<Color>();
    if (isColor && node.IsScalar()) {
        *static_cast<Color*>(address) = ReadHexColor(node);
    } else if (isColor && node.items.size() == 3) {
        // Three channels are read as a Vec3, and alpha is left to Color's own default.
        const auto channels = Read<Vec3>(node);
        *static_cast<Color*>(address) = {channels.x, channels.y, channels.z};
    } else if (&type == &TypeOf<Quat>() && node.items.size() == 3) {
        *static_cast<Quat*>(address) = Euler(Read<Vec3>(node));
    } else if (node.items.size() == type.fields.size()) {
        // Values go to fields by position, so the order of a tuple's reflected fields is part of
        // the content format. A Color or Quat with all its values written out lands here as well.
        for (auto [item, field] : Paired(node.items, type.fields))
            Read(item, field.type(), field.In(address));
    } else {
        node.FailExpecting(fmt::format("a list of {} values", type.fields.size()));
    }
}

void Reader::ReadList(const Node& node, const Type& type, void* address) const
{
    const std::vector<Node>& items = node.Sequence();
    // Emptying the list first makes every element start fresh; a single resize would let fields
    // that the content leaves out keep values from the old elements.
    type.resize(address, 0);
    type.resize(address, items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        Read(items[index], type.element(), type.at(address, index));
}

AnyRef Reader::ReadReference(const Node& node, const Type& type) const
{
    if (node.IsNull())
        return {};
    // A map is an asset written in place only where the reference is to an asset type. Elsewhere
    // it falls to ReadTarget, which refuses it.
    const bool isInline = node.IsMap() && type.element && type.element().IsA(TypeOf<Asset>());
    Entity& target = isInline ? Engine::Get<Library>().LoadInline(node, type.element()) : ReadTarget(node);
    // The reference's own cast is the test, so a path to an object can fill a reference to a
    // component on it. A target with nothing suitable is an error, never an empty reference.
    Entity* const picked = Pick(target, [&](Entity& candidate) { return type.cast(&candidate) != nullptr; });
    if (!picked)
        node.Fail(fmt::format("'{}' has no {}", target.Label(), type.name));
    return {*picked, type.cast(picked)};
}

Entity& Reader::ReadTarget(const Node& node) const
{
    if (node.isAsset)
        return Engine::Get<Library>().Load(node);
    if (!node.IsScalar() || node.text.empty())
        node.FailExpecting("an object's path or an !asset");
    // The path is followed from `self_` with `roots_` at hand, so the objects it may name have to
    // exist before references are read.
    Object* const object = FollowPath(self_, node.text, roots_);
    if (!object)
        node.Fail(fmt::format("there is no object at '{}'", node.text));
    return *object;
}

Reader::Member Reader::ReadMember(const Node& target, const Node& member) const
{
    const std::string_view text = member.Text();
    // Splits at the first dot: "Door.Open" gives the type "Door" and the member "Open".
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        member.FailExpecting("Type.member");
    const Type* const type = Reflect::FindType(text.substr(0, dot));
    if (!type)
        member.Fail(fmt::format("unknown type '{}'", text.substr(0, dot)));

    Entity& holder = ReadTarget(target);
    // An exact match is sought before a derived one. If a component of a derived type stands ahead
    // of one of the named type, a single IsA search would pick the wrong one.
    Entity* picked = Pick(holder, [type](Entity& candidate) { return &candidate.GetType() == type; });
    if (!picked)
        picked = Pick(holder, [type](Entity& candidate) { return candidate.GetType().IsA(*type); });
    if (!picked)
        target.Fail(fmt::format("'{}' has no {}", holder.Label(), type->name));
    return {picked, text.substr(dot + 1)};
}

Binding Reader::ReadCall(const Member& member, const Node& where, std::span<const Node> arguments,
                         std::span<const Reflect::TypeGetter> eventTypes) const
{
    const Type& type = member.entity->GetType();
    // Without written arguments, a receiver for the event's own values takes precedence, and the
    // binding keeps `eventTypes`. Otherwise the call has fixed arguments and ignores what the
    // event carries.
    if (const auto* receiver = arguments.empty() ? Reflect::FindReceiver(type, member.name, eventTypes) : nullptr)
        return {member.entity, receiver, {}, eventTypes};

    std::vector<const Reflect::Operation*> overloads;
    for (const Reflect::Operation& operation : type.operations) {
        if (operation.name == member.name)
            overloads.push_back(&operation);
    }
    if (overloads.empty())
        where.Fail(fmt::format("{} has no operation '{}'", type.name, member.name));

    // Any scalar would do for a text, so those overloads are tried last.
    std::stable_sort(overloads.begin(), overloads.end(), [](auto* a, auto* b) { return TextCount(a) < TextCount(b); });
    // The first misfit is kept because it comes from the overload tried first, the one with the
    // fewest texts. Given overloads for an integer and a text, 5 binds to the integer, while abc
    // fails there and binds to the text.
    std::exception_ptr firstMisfit;
    for (const Reflect::Operation* overload : overloads) {
        // Paired below walks arguments and parameters together, so their counts must agree.
        if (overload->parameters.size() != arguments.size())
            continue;
        try {
            // Each attempt builds its own binding, so arguments read before a misfit don't leak
            // into the next overload.
            Binding binding{member.entity, overload, {}, {}};
            for (auto [argument, parameter] : Paired(arguments, overload->parameters))
                Read(argument, parameter(), binding.arguments.emplace_back(parameter()).Address());
            return binding;
        } catch (const Error&) {
            firstMisfit = firstMisfit ? firstMisfit : std::current_exception();
        }
    }
    if (firstMisfit)
        std::rethrow_exception(firstMisfit);
    where.Fail(fmt::format("{}.{} takes {} argument(s), not {}", type.name, member.name,
                           overloads.front()->parameters.size(), arguments.size()));
}

Binding Reader::ReadBinding(const Node& node, std::span<const Reflect::TypeGetter> eventTypes) const
{
    // In [Gate, Door.Open, 2] the first two items choose the entity and the operation, and the
    // rest, here only 2, are the arguments. With just two items the arguments are empty, which
    // lets ReadCall look for a receiver.
    if (!node.IsSequence() || node.items.size() < 2)
        node.FailExpecting("[target, Type.Operation, arguments...]");
    return ReadCall(ReadMember(node.items[0], node.items[1]), node.items[1], std::span(node.items).subspan(2),
                    eventTypes);
}

}  // namespace Quorvath::Content
