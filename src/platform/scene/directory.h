#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/chain.h"

namespace Quorvath {

class Object;

/// Groups objects by a text, their name or their tag. The text is stored once for the whole group.
class Directory {
public:
    struct Group;

    /// An object's place in the directory. Only a listed one can be found.
    struct Entry {
        Object* object = nullptr;
        Group* group = nullptr;
        bool isListed = false;
        ChainLink<Entry> link;
    };

    struct Group {
        const std::string* text = nullptr;
        int memberCount = 0;
        Chain<Entry, &Entry::link> listed;
    };

    void Join(Entry& entry, std::string_view text);
    void Join(Entry& entry, Group& group);
    void Leave(Entry& entry);
    static void List(Entry& entry);
    static void Unlist(Entry& entry);

    const Group* Find(std::string_view text) const;

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, Group, TextHash, std::equal_to<>> groups_;
};

}  // namespace Quorvath
