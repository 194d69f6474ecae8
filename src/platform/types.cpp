#include "platform/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

using SceneTypes = Reflect::Types<class Object, class Component>;
using ValueKitTypes = Reflect::Types<class IntValue, class FloatValue, class BoolValue>;

void RegisterPlatformTypes()
{
    SceneTypes::Register();
    ValueKitTypes::Register();
}

}  // namespace Quorvath
