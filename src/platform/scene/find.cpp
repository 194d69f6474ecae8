/*
 * Looks up objects and components of the current stage. Names and tags lead to a directory group
 * that is scanned in its listed order, paths are walked one step at a time from the roots, and
 * types go through the stage's lists of components by type. A search without a match gives an
 * empty result, not an error.
 */
#include "platform/scene/find.h"

#include "platform/scene/stage.h"

namespace Quorvath {
namespace {

Object* FirstActive(const Directory::Group* group, Inactive inactive = Inactive::Skip)
{
    if (group) {
        for (const Directory::Entry& entry : group->listed) {
            if (inactive == Inactive::Include || entry.object->IsActive())
                return entry.object;
        }
    }
    return nullptr;
}

}  // namespace

Object* FirstNamed(std::span<Object* const> objects, std::string_view name)
{
    const auto found =
        std::find_if(objects.begin(), objects.end(), [name](Object* one) { return one->Name() == name; });
    return found == objects.end() ? nullptr : *found;
}

Ref<Object> FindByName(std::string_view name, Inactive inactive)
{
    return FirstActive(Stage::Current().Names().Find(name), inactive);
}

Ref<Object> FindByTag(std::string_view tag)
{
    return FirstActive(Stage::Current().Tags().Find(tag));
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag)
{
    std::vector<Ref<Object>> objects;
    if (const Directory::Group* group = Stage::Current().Tags().Find(tag)) {
        for (const Directory::Entry& entry : group->listed) {
            if (entry.object->IsActive())
                objects.emplace_back(entry.object);
        }
    }
    return objects;
}

Ref<Object> FindByPath(std::string_view path)
{
    return FollowPath(nullptr, path, SceneRoots());
}

std::vector<Object*> SceneRoots()
{
    return Stage::Current().Roots();
}

// Empty steps and "." are skipped, so "/Root//Child/" leads to the same object as "/Root/Child".
// An empty path returns `from` itself. Above the roots, ".." is no climb but is looked up as a
// name.
Object* FollowPath(Object* from, std::string_view path, std::span<Object* const> roots)
{
    // Null stands for the level above the roots.
    Object* current = path.starts_with('/') ? nullptr : from;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash behind it: for "Child", 5 + 1 is cut to the 5 characters
        // left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step.empty() || step == ".")
            continue;
        if (step == ".." && current) {
            current = current->Parent().Get();
            continue;
        }
        current = FirstNamed(current ? current->Children() : roots, step);
        if (!current)
            return nullptr;
    }
    return current;
}

AnyRef SearchScene(TypeFilter& filter, Inactive inactive, const Matches* all)
{
    const std::vector<Stage::SameType>& byType = Stage::Current().ComponentsByType();
    AnyRef oldest;
    for (const std::size_t index : filter.Candidates(byType.size())) {
        for (Component& component : byType[index]) {
            const AnyRef match = filter.Match(component);
            // The components of one list share a type, so one miss rules out the whole list.
            if (!match)
                break;
            if (inactive == Inactive::Skip && !component.Owner().IsActive())
                continue;
            if (all) {
                // The result stays empty in this mode, and matches arrive grouped by type, which
                // is why FindAll sorts them.
                all->Add(match);
                continue;
            }
            if (!oldest || match.Serial() < oldest.Serial())
                oldest = match;
            // Relies on each list running from oldest to newest: its first eligible component
            // stands for the type, and the lowest serial wins across types. Serials 12, 7 and 9
            // give 7.
            break;
        }
    }
    return oldest;
}

}  // namespace Quorvath
