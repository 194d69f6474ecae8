/*
 * Describes the three carrying events to reflection as their callback list plus one field for the
 * kept argument.
 */
#include "world/carrying_event.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

template <class Argument>
Reflect::Type CarryingType(std::string_view field, std::size_t offset)
{
    // A copy, so the added field does not appear in the description of the plain callback list.
    Reflect::Type type = Reflect::TypeOf<Callbacks<Argument>>();
    type.fields.push_back({field, offset, &Reflect::TypeOf<Argument>});
    return type;
}

}  // namespace

const Reflect::Type& Describe(Reflected<AnimatorEvent>)
{
    // Static because a reference to it is returned; it is built on the first call.
    static const Reflect::Type type = CarryingType<Ref<Animator>>("tempAnim", offsetof(AnimatorEvent, tempAnim));
    return type;
}

const Reflect::Type& Describe(Reflected<AreaUnlockEvent>)
{
    static const Reflect::Type type = CarryingType<int>("areaInt", offsetof(AreaUnlockEvent, areaInt));
    return type;
}

const Reflect::Type& Describe(Reflected<LocationUnlockEvent>)
{
    static const Reflect::Type type = CarryingType<int>("locInt", offsetof(LocationUnlockEvent, locInt));
    return type;
}

}  // namespace Quorvath
