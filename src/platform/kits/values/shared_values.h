#pragma once

#include "platform/scene/asset.h"

namespace Quorvath {

/// One whole number, shared by every component that refers to the asset.
class IntValue : public Asset {
public:
    int value = 0;

    void Set(int newValue) { value = newValue; }
    /// Stops at the ends of the range.
    void Add(int amount);
};

/// One real number, shared by every component that refers to the asset.
class FloatValue : public Asset {
public:
    float value = 0;

    void Set(float newValue) { value = newValue; }
    void Add(float amount) { value += amount; }
};

/// One switch, shared by every component that refers to the asset.
class BoolValue : public Asset {
public:
    bool value = false;

    void Set(bool newValue) { value = newValue; }
    void Toggle() { value = !value; }
};

}  // namespace Quorvath
