#pragma once

#include "platform/scene/component.h"
#include "spawner/waves/i_wave_item_event_listener.h"

namespace Quorvath {

/// Writes each message of its wave to the engine log.
class WaveItemEventListener : public Component, public IWaveItemEventListener {
public:
    void OnTriggeredEventHandler(const WaveItemData& item) override;
    void OnStartSpawningEventHandler(const WaveItemData& item) override;
    void OnSpawningCompleteEventHandler(const WaveItemData& item) override;
    void OnRepeatCompleteEventHandler(const WaveItemData& item) override;
    void OnItemCompleteEventHandler(const WaveItemData& item) override;
};

}  // namespace Quorvath
