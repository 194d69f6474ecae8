/*
 * Registers the shared values for reflection, and holds the integer addition.
 */
#include "platform/kits/values/shared_values.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(IntValue, FIELDS(value), OPERATIONS(Set, Add));
REFLECT(FloatValue, FIELDS(value), OPERATIONS(Set, Add));
REFLECT(BoolValue, FIELDS(value), OPERATIONS(Set, Toggle));

void IntValue::Add(int amount)
{
    // A double holds the sum of two ints exactly, so the addition itself cannot overflow.
    value = RoundToInt(static_cast<double>(value) + amount);
}

}  // namespace Quorvath
