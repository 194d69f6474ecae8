#pragma once

namespace Quorvath {

struct WaveItemData;

/// The five messages that a wave spawner sends by name to its own object tree, one for each step of an item.
class IWaveItemEventListener {
public:
    virtual ~IWaveItemEventListener() = default;

    virtual void OnTriggeredEventHandler(const WaveItemData& item) = 0;
    virtual void OnStartSpawningEventHandler(const WaveItemData& item) = 0;
    virtual void OnSpawningCompleteEventHandler(const WaveItemData& item) = 0;
    virtual void OnRepeatCompleteEventHandler(const WaveItemData& item) = 0;
    virtual void OnItemCompleteEventHandler(const WaveItemData& item) = 0;
};

}  // namespace Quorvath
