#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/scene/asset.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace Quorvath {
namespace Content {

/// The content folder: reads each file once, and loads each template and asset once. A path has no extension.
class Library : public Service {
public:
    /// Supplies a document in place of the file of that path. It must come before the path is first used.
    void Provide(const std::string& path, Node document);

    /// Null when there is no such file. A path that leads out of the content folder names none.
    const Node* FindDocument(std::string_view path);
    /// The document whose path a node holds.
    const Node& Document(const Node& path);

    /// A template's top object or an asset; null when there is no such file.
    Entity* Find(std::string_view path);
    Entity& Load(const Node& path);

    /// The paths of the files in a folder of the content, in order.
    static std::vector<std::string> PathsIn(std::string_view folder);

    /// Loads every file of the folder of resources, which code may ask for by name at any moment. Throws at the first
    /// mistake in one.
    void LoadResources();

    /// An asset written in place as a map, of its `type` or else the `expected` one. Every use of the node shares it.
    Entity& LoadInline(const Node& node, const Reflect::Type& expected);

    /// Whether a path stays within the content folder: it neither begins at the root nor climbs above its start.
    static bool IsInside(std::string_view path);
    static bool HoldsAsset(const Node& document) { return document.IsMap() && document.Find("type"); }
    static std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

    static constexpr std::string_view ResourceFolder = "resources";

    /// Counts a template or asset that is read inside others while it lasts. Past `DeepestNesting` it fails at `path`,
    /// long before the chain of calls would outgrow the stack.
    class Nested {
    public:
        Nested(Library& library, const Node& path);
        ~Nested() { --library_.nesting_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Library& library_;
    };
    static constexpr std::size_t DeepestNesting = 100;

private:
    Entity& LoadAsset(const Node& node, const Reflect::Type* expected, std::string_view name);
    Entity& LoadTemplate(const Node& node, std::string_view name);

    std::map<std::string, Node, std::less<>> documents_;
    /// By the place where they are written. Only looked up, never walked.
    std::map<const Node*, Ref<Entity>> loaded_;
    std::size_t nesting_ = 0;
};

}  // namespace Content

/// The asset, the template or the component on the template at a path below the content folder. Empty when there is no
/// such file or it holds something else; a file with a mistake in it throws.
template <class T>
Ref<T> LoadAsset(std::string_view path)
{
    const Ref<Entity> found = Engine::Get<Content::Library>().Find(path);
    if (const Ref<Object> object = found.As<Object>(); object && !std::is_same_v<T, Object>)
        return object->Get<T>();
    return found.As<T>();
}

/// What code asks for by name lies in the folder "resources".
template <class T>
Ref<T> LoadResource(std::string_view name)
{
    return LoadAsset<T>(fmt::format("{}/{}", Content::Library::ResourceFolder, name));
}

}  // namespace Quorvath
