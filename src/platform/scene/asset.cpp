/*
 * Reflects an asset's name, labels it by name and type, and has the current stage create new ones.
 */
#include "platform/scene/asset.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/stage.h"

namespace Quorvath {

REFLECT(Asset, FIELDS(name));

std::string Asset::Label() const
{
    return fmt::format("{} ({})", name, GetType().name);
}

Asset& MakeAsset(const Reflect::Type& type)
{
    return Stage::Current().NewAsset(type);
}

}  // namespace Quorvath
