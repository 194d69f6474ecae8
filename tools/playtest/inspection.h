#pragma once

#include <deque>
#include <string>

#include "platform/content/reader.h"

namespace Quorvath::Playtest {

/// The value that a path such as `areas.0.name` reaches in a running entity: through fields, properties, the results of
/// operations, lists and references.
class Inspection {
public:
    /// Mistakes are blamed on `where`. `arguments` go to an operation that the path begins with.
    Inspection(const Content::Reader& reader, const Content::Reader::Member& member, const Content::Node& where,
               std::span<const Content::Node> arguments = {});

    /// `expected` is a value as content writes it, `{min, max}`, `{contains}`, `{not}`, or some of a record's fields.
    bool Matches(const Content::Node& expected) const { return Matches(place_, expected); }
    std::string Show() const;
    void Set(const Content::Node& value);

private:
    struct Place {
        const Reflect::Type* type;
        void* address;
    };

    void StepIntoEntity(Entity& entity, std::string_view name, std::span<const Content::Node> arguments);
    void Step(std::string_view name);
    Place Hold(const Reflect::Type& type);
    bool Matches(Place place, const Content::Node& expected) const;
    bool MatchesMap(Place place, const Content::Node& expected) const;

    const Content::Reader& reader_;
    const Content::Node& where_;
    Place place_{};
    std::deque<Reflect::Value> held_;
    /// While the path is inside a property's value, a write goes back through its setter.
    const Reflect::Property* property_ = nullptr;
    Entity* propertyOwner_ = nullptr;
    bool isWritable_ = true;
};

}  // namespace Quorvath::Playtest
