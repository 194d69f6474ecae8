/*
 * A doubly linked list that keeps only its two ends and owns nothing. `Link` picks the member that
 * holds the neighbours, so an element with several such members can be in several chains at once.
 * An element must stay at its address while it is in a chain.
 */
#pragma once

namespace Quorvath {

template <class T>
struct ChainLink {
    T* previous = nullptr;
    T* next = nullptr;
};

/// A list threaded through its elements: keeps insertion order, adds and removes in constant time, never allocates.
template <class T, ChainLink<T> T::*Link>
class Chain {
public:
    struct Cursor {
        T* element;

        T& operator*() const { return *element; }
        void operator++() { element = (element->*Link).next; }
        bool operator==(const Cursor&) const = default;
    };

    Cursor begin() const { return {first_}; }
    Cursor end() const { return {nullptr}; }
    T* First() const { return first_; }

    void Append(T& element)
    {
        element.*Link = {last_, nullptr};
        (last_ ? (last_->*Link).next : first_) = &element;
        last_ = &element;
    }

    void Remove(T& element)
    {
        // The element must be in this chain: one with two null links counts as the only element,
        // and both ends become null.
        const auto [previous, next] = element.*Link;
        (previous ? (previous->*Link).next : first_) = next;
        (next ? (next->*Link).previous : last_) = previous;
        element.*Link = {};
    }

private:
    T* first_ = nullptr;
    T* last_ = nullptr;
};

}  // namespace Quorvath
