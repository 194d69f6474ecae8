#pragma once

#include <span>

#include "platform/content/node.h"
#include "platform/scene/callbacks.h"
#include "platform/scene/object.h"

namespace Quorvath::Content {

/// Turns nodes into reflected values. Every mistake throws a `Content::Error`.
class Reader {
public:
    /// The entity and the member that `[target, Type.member]` name.
    struct Member {
        Entity* entity;
        std::string_view name;
    };

    /// Paths begin at `self`, or among `roots` when they begin with "/". An asset has neither.
    explicit Reader(Object* self = nullptr, std::span<Object* const> roots = {}) : self_(self), roots_(roots) {}

    /// Records keep the fields that the node leaves out; lists are replaced.
    void Read(const Node& node, const Reflect::Type& type, void* address) const;

    /// Reads a map into an entity's fields and properties, passing over the key `ignored`. AfterLoad is not called.
    void ReadFields(const Node& node, Entity& entity, std::string_view ignored = {}) const;

    template <class T>
    T Read(const Node& node) const
    {
        T value{};
        Read(node, Reflect::TypeOf<T>(), &value);
        return value;
    }

    /// An object by its path, or a template or asset by `!asset`.
    Entity& ReadTarget(const Node& node) const;
    Member ReadMember(const Node& target, const Node& member) const;

    /// Chooses the overload that the arguments fit. Without any, it prefers one that takes `eventTypes`.
    Binding ReadCall(const Member& member, const Node& where, std::span<const Node> arguments,
                     std::span<const Reflect::TypeGetter> eventTypes = {}) const;

    /// Reads `[target, Type.Operation, arguments...]`.
    Binding ReadBinding(const Node& node, std::span<const Reflect::TypeGetter> eventTypes = {}) const;

private:
    void ReadRecord(const Node& node, const Reflect::Type& type, void* address) const;
    void ReadTuple(const Node& node, const Reflect::Type& type, void* address) const;
    void ReadList(const Node& node, const Reflect::Type& type, void* address) const;
    AnyRef ReadReference(const Node& node, const Reflect::Type& type) const;

    Object* self_;
    std::span<Object* const> roots_;
};

/// A layer by its name or index.
int ReadLayer(const Node& node);

/// Calls a record's AfterLoad, where it has one, and blames `node` for what that throws.
void FinishLoading(const Node& node, const Reflect::Type& type, void* address);

}  // namespace Quorvath::Content
