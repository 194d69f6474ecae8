/*
 * Instantiates the descriptions of the basic types for the whole program, lists the fields of the
 * math types, and holds the builder that every Ref description goes through.
 */
#include "platform/reflect/type_of.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Vec2, AS_TUPLE, FIELDS(x, y));
REFLECT(Vec3, AS_TUPLE, FIELDS(x, y, z));
REFLECT(Vec4, AS_TUPLE, FIELDS(x, y, z, w));
REFLECT(Quat, AS_TUPLE, FIELDS(x, y, z, w));
REFLECT(Color, AS_TUPLE, FIELDS(r, g, b, a));
REFLECT(Bounds, FIELDS(center, size));
REFLECT(Pose, FIELDS(position, rotation, scale));

namespace Reflect {

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<std::string>();

Type BuiltIn<std::string>::Build()
{
    return PlainType<std::string>(Kind::Text, "a text");
}

// A reference is created, copied and destroyed as an AnyRef whatever its target is; only the name,
// the cast and the element differ.
Type ReferenceType(std::string_view name, void* (*cast)(Entity*), TypeGetter target)
{
    Type type = BasicType<AnyRef>(Kind::Reference, name);
    // FollowTwin runs on the copy, not on the source.
    type.assign = [](void* to, const void* from) {
        (*static_cast<AnyRef*>(to) = *static_cast<const AnyRef*>(from)).FollowTwin();
    };
    type.cast = cast;
    type.element = target;
    return type;
}

}  // namespace Reflect
}  // namespace Quorvath
