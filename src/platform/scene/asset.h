#pragma once

#include <string>

#include "platform/core/chain.h"
#include "platform/reflect/type_of.h"
#include "platform/reflect/value.h"

namespace Quorvath {

/// Data that lies outside the scene and is shared by whoever refers to it. It lasts until it is destroyed or the game
/// quits. A class with an `AfterLoad()` has it called once content has set its fields; it may throw a GameError.
class Asset : public Entity {
public:
    using ReflectedRoot = Asset;

    /// The file's name, unless content gives another.
    std::string name;

    std::string Label() const override;

private:
    friend class Stage;

    ChainLink<Asset> link_;
};

Asset& MakeAsset(const Reflect::Type& type);

template <class T>
Ref<T> MakeAsset()
{
    return static_cast<T&>(MakeAsset(Reflect::TypeOf<T>()));
}

/// A new asset with the reflected fields of another.
template <class T>
Ref<T> CopyAsset(Ref<T> original)
{
    Asset& copy = MakeAsset(original->GetType());
    Reflect::Copy(copy.GetType(), copy.Address(), original->Address());
    return static_cast<T&>(copy);
}

}  // namespace Quorvath
