/*
 * Evaluates a curve by cubic Hermite interpolation between the two keys around a time, which
 * relies on the order that AfterLoad gives them.
 */
#include "platform/animation/curve.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(CurveKey, AS_TUPLE, FIELDS(time, value, inTangent, outTangent));
REFLECT(Curve, FIELDS(keys));

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Strictly later, so that the span below is above 0 even where two keys share a time.
    const auto after = std::find_if(keys.begin(), keys.end(), [time](const CurveKey& key) { return key.time > time; });
    if (after == keys.begin() || after == keys.end())
        return after == keys.begin() ? after->value : keys.back().value;

    const CurveKey& before = *std::prev(after);
    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    const float rest = 1 - t;
    // Halfway between the keys (0, 1) and (1, 0.5) with level tangents this gives 1 - 0.5 * 0.5 =
    // 0.75.
    return before.value + (after->value - before.value) * t * t * (3 - 2 * t) +
           span * t * rest * (before.outTangent * rest - after->inTangent * t);
}

void Curve::AfterLoad()
{
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace Quorvath
