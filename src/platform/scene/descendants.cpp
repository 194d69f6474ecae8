/*
 * Finds an object below a root, trying the text as a path before searching the whole tree for it
 * as a name.
 */
#include "platform/scene/descendants.h"

namespace Quorvath {
namespace {

Object* FindNamed(const Object& root, std::string_view name)
{
    for (Object* child : root.Children()) {
        // A child's whole subtree is searched before its next sibling.
        if (Object* found = child->Name() == name ? child : FindNamed(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

Object* FindDescendant(Object& root, std::string_view pathOrName)
{
    if (pathOrName.empty())
        return &root;
    Object* const atPath = root.FindChild(pathOrName).Get();
    return atPath ? atPath : FindNamed(root, pathOrName);
}

}  // namespace Quorvath
