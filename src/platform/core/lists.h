#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Quorvath {

[[noreturn]] void ThrowOutsideList(std::int64_t number, std::size_t size, int first);

template <class List>
int Count(const List& list)
{
    return static_cast<int>(list.size());
}

template <class List>
bool HasIndex(const List& list, std::int64_t index)
{
    return index >= 0 && index < Count(list);
}

template <class List>
bool HasSlot(const List& list, std::int64_t number)
{
    return HasIndex(list, number - 1);
}

/// The element at `index`, counted from 0. Throws a GameError when there is none.
template <class List>
decltype(auto) At(List& list, std::int64_t index)
{
    if (!HasIndex(list, index))
        ThrowOutsideList(index, list.size(), 0);
    return list[static_cast<std::size_t>(index)];
}

/// The element with the given `number`, counted from 1. Throws a GameError when there is none.
template <class List>
decltype(auto) Slot(List& list, std::int64_t number)
{
    if (!HasSlot(list, number))
        ThrowOutsideList(number, list.size(), 1);
    return list[static_cast<std::size_t>(number - 1)];
}

template <class List, class Element>
bool Contains(const List& list, const Element& element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// The index of the first equal element, or -1.
template <class List, class Element>
int IndexOf(const List& list, const Element& element)
{
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Removes the first equal element and says whether there was one.
template <class List, class Element>
bool RemoveFirst(List& list, const Element& element)
{
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// Walks two lists side by side, over the positions that both have: `for (auto [a, b] : Paired(as, bs))`.
template <class Left, class Right>
class Paired {
public:
    struct End {};

    struct Cursor {
        Left& left;
        Right& right;
        std::size_t index;

        auto operator*() const { return std::pair<decltype(left[0]), decltype(right[0])>(left[index], right[index]); }
        void operator++() { ++index; }
        bool operator!=(End) const { return index < left.size() && index < right.size(); }
    };

    Paired(Left& left, Right& right) : left_(left), right_(right) {}

    Cursor begin() const { return {left_, right_, 0}; }
    End end() const { return {}; }

private:
    Left& left_;
    Right& right_;
};

}  // namespace Quorvath
