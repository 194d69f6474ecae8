#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FloatValue;
class NumberPopup;
class RangeSensor;
class Text;

/// Pays the player for a pickup, and shows his money.
class UpdatePlayerCash : public Component {
public:
    Ref<Text> quillpane;
    Ref<FloatValue> currentCash;
    int cashToAdd = 0;

    void AddCash();
};

/// Raises a number over everything that its sensor detects.
class CashNumberSpawner : public Component {
public:
    Ref<NumberPopup> cashNumber;
    bool cashNumberSpawned = false;
    Ref<RangeSensor> rangeSensor;

    void SpawnCashNumber();
};

}  // namespace Quorvath
