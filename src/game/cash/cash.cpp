/*
 * Pays cash into a shared value and raises numbers over detected objects. AddCash updates the
 * value before it writes the text, so the display shows the new total.
 */
#include "game/cash/cash.h"

#include "platform/kits/popups/number_popup.h"
#include "platform/kits/sensor/range_sensor.h"
#include "platform/kits/values/shared_values.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(UpdatePlayerCash, FIELDS(quillpane, currentCash, cashToAdd), OPERATIONS(AddCash));
REFLECT(CashNumberSpawner, FIELDS(cashNumber, cashNumberSpawned, rangeSensor), OPERATIONS(SpawnCashNumber));

void UpdatePlayerCash::AddCash()
{
    currentCash->Add(static_cast<float>(cashToAdd));
    quillpane->SetText(fmt::format("<q=DollarSign>{}", currentCash->value));
}

void CashNumberSpawner::SpawnCashNumber()
{
    // One number is spawned for each detection, and none when the sensor detects nothing.
    for (const Ref<Object>& detected : rangeSensor->Detections())
        cashNumber->Spawn(detected->Position());
}

}  // namespace Quorvath
