/*
 * Turns nodes into objects in two passes. AddRoot walks a node through Apply, which makes or finds
 * the objects, sets their own properties and adds their components, but only records which node
 * holds each component's fields. ReadFields then works through those records in order. A template
 * goes through the same walk ahead of the node that names it, so that the node's own values win.
 * Callers add all roots, then read the fields, then take the roots.
 */
#include "platform/content/tree_builder.h"

#include <unordered_set>

#include "platform/content/library.h"
#include "platform/content/reader.h"
#include "platform/scene/descendants.h"
#include "platform/scene/stage.h"

namespace Quorvath::Content {
namespace {

/// Templates of templates multiply; past this the content is surely wrong.
constexpr int MostObjects = 200'000;

Object& Overridden(const Node& name, Object& ancestor)
{
    Object* found = FindDescendant(ancestor, name.Text());
    if (!found)
        name.Fail(fmt::format("there is no object '{}' below this one to override", name.Text()));
    return *found;
}

void ApplyPose(const Node& node, Object& object)
{
    const Reader reader;
    // Starts from the pose the object has, so a key that is left out keeps what a template set.
    Pose pose = object.LocalPose();
    if (const Node* position = node.Find("position"))
        pose.position = reader.Read<Vec3>(*position);
    if (const Node* rotation = node.Find("rotation"))
        pose.rotation = reader.Read<Quat>(*rotation);
    if (const Node* scale = node.Find("scale"))
        pose.scale = reader.Read<Vec3>(*scale);
    try {
        object.SetLocalPose(pose);
    } catch (const GameError& error) {
        // Reports the refused pose at the node it came from, as a Content::Error that callers can
        // place.
        node.Fail(error.what());
    }
}

}  // namespace

TreeBuilder::~TreeBuilder()
{
    Stage::Current().DestroyTrees(roots_);
}

Object& TreeBuilder::AddRoot(const Node& node, std::string_view name)
{
    // The root is listed before Apply, which may throw; the destructor then still finds and
    // destroys it.
    Object& root = *roots_.emplace_back(&Stage::Current().NewObject(nullptr));
    root.SetName(name);
    Apply(node, root);
    return root;
}

void TreeBuilder::ReadFields()
{
    // Entries of a template come before those of the node that uses it. Where both set a field the
    // later value stays; a field that only the template sets is kept.
    for (const Settings& settings : settings_)
        Reader(&settings.component->Owner(), roots_).ReadFields(*settings.fields, *settings.component);

    // A component that overrides its template's has several entries, of which the last takes the blame.
    std::unordered_set<const Component*> finished;
    for (auto settings = settings_.rbegin(); settings != settings_.rend(); ++settings) {
        Component& component = *settings->component;
        // The insertion succeeds only the first time a component is met, so AfterLoad runs once
        // for each, and after all fields of all components have been read.
        if (component.GetType().afterLoad && finished.insert(&component).second)
            FinishLoading(*settings->fields, component.GetType(), component.Address());
    }
}

void TreeBuilder::Apply(const Node& node, Object& object)
{
    if (!node.IsMap())
        node.FailExpecting("an object");
    node.AllowKeys({"template", "override", "name", "tag", "layer", "active", "position", "rotation", "scale",
                    "components", "children"});
    // Counts the nodes applied, not the objects made. An object that names a template with a root
    // and 9 children adds 1 + 10 = 11.
    if (++objectCount_ > MostObjects)
        node.Fail("too many objects");

    // The template goes first: the keys below override it, and ApplyTemplate can still tell
    // whether the object has a name.
    if (const Node* path = node.Find("template"))
        ApplyTemplate(*path, object);
    if (const Node* name = node.Find("name"))
        object.SetName(name->Text());
    if (const Node* tag = node.Find("tag"))
        object.SetTag(tag->Text());
    if (const Node* layer = node.Find("layer"))
        object.SetLayer(ReadLayer(*layer));
    if (const Node* active = node.Find("active"))
        object.SetActive(Reader().Read<bool>(*active));
    ApplyPose(node, object);
    if (const Node* components = node.Find("components"))
        ApplyComponents(*components, object);
    if (const Node* children = node.Find("children"))
        ApplyChildren(*children, object);
}

void TreeBuilder::ApplyTemplate(const Node& path, Object& object)
{
    const Node& document = Engine::Get<Library>().Document(path);
    // Holds just the templates being applied at this moment, compared by address. Using one twice
    // side by side is fine; using it inside itself would never end.
    if (Contains(openTemplates_, &document))
        path.Fail(fmt::format("the template '{}' contains itself", path.text));
    if (Library::HoldsAsset(document))
        path.Fail(fmt::format("'{}' is an asset, not a template", path.text));

    // Of templates that build on each other, the outermost lends its file's name.
    if (object.Name() == Unnamed)
        object.SetName(Library::NameOf(path.text));
    const Library::Nested nested(Engine::Get<Library>(), path);
    openTemplates_.push_back(&document);
    Apply(document, object);
    openTemplates_.pop_back();
}

void TreeBuilder::ApplyComponents(const Node& components, Object& object)
{
    for (const Node& entry : components.Map()) {
        const Reflect::Type* type = Reflect::FindType(entry.key);
        if (!type)
            entry.FailAtKey(fmt::format("unknown type '{}'", entry.key));

        const auto present = object.Components();
        // A component of exactly this type, such as one from the template, is reused, so the entry
        // overrides its fields instead of adding a second one.
        const auto same =
            std::find_if(present.begin(), present.end(), [type](auto* one) { return &one->GetType() == type; });
        try {
            settings_.push_back(
                {same != present.end() ? *same : &Stage::Current().NewComponent(object, *type), &entry});
        } catch (const GameError& error) {
            entry.FailAtKey(error.what());
        }
    }
}

void TreeBuilder::ApplyChildren(const Node& children, Object& object)
{
    // A child named like one that the template brought overrides it.
    const std::size_t inheritedCount = object.Children().size();
    for (const Node& node : children.Sequence()) {
        // An override never makes an object: it changes one that is already below this one and
        // fails if there is none.
        if (const Node* below = node.IsMap() ? node.Find("override") : nullptr) {
            Apply(node, Overridden(*below, object));
            continue;
        }
        // A child with its own template is always new, even if its name matches. A node that is no
        // map gets no name here and is refused by Apply.
        const Node* name = node.IsMap() && !node.Find("template") ? node.Find("name") : nullptr;
        // Only the children present before this loop can match. Without an inherited "Lamp", two
        // entries of that name make two objects.
        Object* inherited = name ? FirstNamed(object.Children().first(inheritedCount), name->Text()) : nullptr;
        Apply(node, inherited ? *inherited : Stage::Current().NewObject(&object));
    }
}

}  // namespace Quorvath::Content
