#pragma once

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/reflect/type_of.h"
#include "platform/reflect/value.h"

namespace Quorvath {

/// A dictionary that content and save files store as two parallel lists, `keys` and `values`, rebuilt into the
/// dictionary after each load and flattened from it before each save.
template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    using Map = std::map<K, V>;

    std::vector<K> keys;
    std::vector<V> values;

    /// Writes the entries into the two lists, in the dictionary's order.
    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Rebuilds the dictionary from the two lists; lists of different lengths leave it empty and log an error.
    void OnAfterDeserialize()
    {
        Map::clear();
        if (keys.size() != values.size()) {
            Log::Error("there are {} keys and {} values after deserialization. Make sure that both key and value types "
                       "are serializable.",
                       keys.size(), values.size());
            return;
        }
        for (std::size_t index = 0; index < keys.size(); ++index)
            Add(keys[index], values[index]);
    }

    /// Adds an entry; a key that is already there is a logged error and changes nothing.
    bool Add(const K& key, const V& value)
    {
        if (Map::try_emplace(key, value).second)
            return true;
        Log::Error("An item with the same key has already been added to the dictionary.");
        return false;
    }

    bool ContainsKey(const K& key) const { return Map::contains(key); }

    /// The value under `key`, or null.
    V* Find(const K& key)
    {
        const auto found = Map::find(key);
        return found == Map::end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const
    {
        const auto found = Map::find(key);
        return found == Map::end() ? nullptr : &found->second;
    }

    bool Remove(const K& key) { return Map::erase(key) > 0; }

    /// Drops the entries whose key refers to an object that no longer exists.
    void Cleanup()
    {
        if constexpr (std::is_base_of_v<AnyRef, K>)
            std::erase_if(static_cast<Map&>(*this), [](const auto& entry) { return !entry.first; });
    }
};

namespace Reflect {

/// Content reads and writes the two lists. Copying carries the entries, with references re-pointed as in any copy.
template <class K, class V>
struct BuiltIn<SerializableDictionary<K, V>> {
    using Dictionary = SerializableDictionary<K, V>;

    static Type Build()
    {
        Type type = BasicType<Dictionary>(Kind::Record, "SerializableDictionary");
        type.fields = {
            {"keys", offsetof(Dictionary, keys), &TypeOf<std::vector<K>>},
            {"values", offsetof(Dictionary, values), &TypeOf<std::vector<V>>},
        };
        type.afterLoad = [](void* dictionary) { static_cast<Dictionary*>(dictionary)->OnAfterDeserialize(); };
        type.assign = [](void* to, const void* from) {
            Dictionary flattened = *static_cast<const Dictionary*>(from);
            flattened.OnBeforeSerialize();
            Dictionary& copy = *static_cast<Dictionary*>(to);
            Copy(TypeOf<std::vector<K>>(), &copy.keys, &flattened.keys);
            Copy(TypeOf<std::vector<V>>(), &copy.values, &flattened.values);
            copy.OnAfterDeserialize();
        };
        return type;
    }
};

}  // namespace Reflect
}  // namespace Quorvath
