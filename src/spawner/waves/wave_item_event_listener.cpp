/*
 * Traces a wave by logging the item's name at each step, from trigger to completion. WaveSpawner
 * broadcasts these messages by method name, so a method renamed here has to match the name sent.
 * The item received is a copy made for the broadcast: it shows the state at sending time, and
 * changes to the spawner's list do not reach it.
 */
#include "spawner/waves/wave_item_event_listener.h"

#include "platform/reflect/reflect.h"
#include "spawner/waves/wave_item_data.h"

namespace Quorvath {

REFLECT(WaveItemEventListener,
        OPERATIONS(OnTriggeredEventHandler, OnStartSpawningEventHandler, OnSpawningCompleteEventHandler,
                   OnRepeatCompleteEventHandler, OnItemCompleteEventHandler));

void WaveItemEventListener::OnTriggeredEventHandler(const WaveItemData& item)
{
    Log::Info("=====OnTriggeredEventHandler for {}", item.itemName);
}

void WaveItemEventListener::OnStartSpawningEventHandler(const WaveItemData& item)
{
    Log::Info("=====OnStartSpawningEventHandler for {}", item.itemName);
}

void WaveItemEventListener::OnSpawningCompleteEventHandler(const WaveItemData& item)
{
    Log::Info("=====OnSpawningCompleteEventHandler for {}", item.itemName);
}

void WaveItemEventListener::OnRepeatCompleteEventHandler(const WaveItemData& item)
{
    Log::Info("=====OnRepeatCompleteEventHandler for {}", item.itemName);
}

void WaveItemEventListener::OnItemCompleteEventHandler(const WaveItemData& item)
{
    Log::Info("=====OnItemCompleteEventHandler for {}", item.itemName);
}

}  // namespace Quorvath
