#pragma once

#include <vector>

#include "platform/content/node.h"
#include "platform/scene/component.h"

namespace Quorvath::Content {

/// Builds the objects of a scene or a template off stage: first every object and component, then their fields, so that
/// a reference may point anywhere among them. What has not been taken is destroyed with the builder.
class TreeBuilder {
public:
    static constexpr std::string_view Unnamed = "Object";

    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    /// The node must outlive the builder. `name` serves until the node gives one.
    Object& AddRoot(const Node& node, std::string_view name = Unnamed);
    void ReadFields();
    std::vector<Object*> TakeRoots() { return std::exchange(roots_, {}); }

private:
    struct Settings {
        Component* component;
        const Node* fields;
    };

    void Apply(const Node& node, Object& object);
    void ApplyTemplate(const Node& path, Object& object);
    void ApplyComponents(const Node& components, Object& object);
    void ApplyChildren(const Node& children, Object& object);

    std::vector<Object*> roots_;
    std::vector<Settings> settings_;
    std::vector<const Node*> openTemplates_;
    int objectCount_ = 0;
};

}  // namespace Quorvath::Content
