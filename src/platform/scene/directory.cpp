/*
 * Files entries into groups by text, creating a group for its first member and erasing it when the
 * last one leaves. Membership and listing are separate, and an entry that changes group stays
 * listed if it was.
 */
#include "platform/scene/directory.h"

#include <utility>

namespace Quorvath {

void Directory::Join(Entry& entry, std::string_view text)
{
    auto found = groups_.find(text);
    if (found == groups_.end()) {
        found = groups_.emplace(text, Group()).first;
        // Map nodes stay put when the table grows, so the group can point at its own key.
        found->second.text = &found->first;
    }
    Join(entry, found->second);
}

void Directory::Join(Entry& entry, Group& group)
{
    // Leaving first could erase this very group if the entry were its only member.
    if (entry.group == &group)
        return;
    const bool wasListed = entry.isListed;
    Leave(entry);
    entry.group = &group;
    ++group.memberCount;
    if (wasListed)
        List(entry);
}

void Directory::Leave(Entry& entry)
{
    Unlist(entry);
    Group* const group = std::exchange(entry.group, nullptr);
    if (group && --group->memberCount == 0)
        groups_.erase(groups_.find(*group->text));
}

void Directory::List(Entry& entry)
{
    entry.group->listed.Append(entry);
    entry.isListed = true;
}

void Directory::Unlist(Entry& entry)
{
    if (std::exchange(entry.isListed, false))
        entry.group->listed.Remove(entry);
}

const Directory::Group* Directory::Find(std::string_view text) const
{
    const auto found = groups_.find(text);
    return found == groups_.end() ? nullptr : &found->second;
}

}  // namespace Quorvath
