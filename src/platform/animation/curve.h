#pragma once

#include <vector>

namespace Quorvath {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// The slopes on the way in and out.
    float inTangent = 0;
    float outTangent = 0;
};

/// A smooth line through its keys, level beyond the first and the last: `Curve{{{0, 1}, {1, 0.5f}}}`.
struct Curve {
    /// In the order of their times.
    std::vector<CurveKey> keys;

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    void AfterLoad();
};

}  // namespace Quorvath
