#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Quorvath {

namespace Reflect {
struct Type;
}

/// Gives a class's REFLECT list access to its private members: `friend Reflection<MyClass>;`.
template <class T>
struct Reflection;

/// Whatever a `Ref` can point at: an object, a component or an asset.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    const Reflect::Type& GetType() const { return *type_; }

    /// Grows with every entity made, so it orders entities by age.
    std::uint32_t Serial() const { return generation_; }

    /// True from the moment its destruction takes effect. The memory lasts until the frame is over.
    bool IsDestroyed() const { return slot_ == 0; }

    /// Names it for an error message.
    virtual std::string Label() const = 0;

    /// The address of the most derived class, from which the reflected fields are measured.
    void* Address() { return dynamic_cast<void*>(this); }

private:
    friend class AnyRef;
    friend class Stage;
    friend class Twinning;

    /// Takes a slot, so that references to it can be made.
    void Enlist(const Reflect::Type& type);
    /// Gives the slot up, which empties every reference to it.
    void Retire();

    struct Seat {
        Entity* entity;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static std::vector<Seat> seats_;

    const Reflect::Type* type_ = nullptr;
    Entity* twin_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Logs a failed call on `entity`, without repeating the line every frame.
void ReportFault(const Entity& entity, const char* cause);

/// Runs game logic on behalf of `entity`; a fault in it is logged and goes no further.
template <class Call>
void Guarded(const Entity& entity, Call&& call)
{
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(entity, fault.what());
    }
}

}  // namespace Quorvath
