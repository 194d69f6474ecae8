/*
 * Waits for a set of named items to complete and then starts, or merely allows, one more item of
 * the same wave. Item messages tick off names in _waveItemsStatus, _allComplete keeps the start to
 * once a round, and the wave's completed callback clears both for the next round.
 */
#include "spawner/waves/wave_item_complete_listener.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "spawner/waves/wave_spawner.h"

namespace Quorvath {

REFLECT(WaveItemCompleteListener,
        FIELDS(_waveItemsToComplete, _waveItemToTrigger, _ignoreWaveItemTrigger, _allComplete, _waveSpawner),
        OPERATIONS(OnItemCompleteEventHandler, OnWaveComplete, ResetToDefault));

void WaveItemCompleteListener::OnCreate()
{
    _waveSpawner = Owner().Get<WaveSpawner>();
    _waveSpawner->_onWaveCompletedEventHandler.Add(this, &WaveItemCompleteListener::OnWaveComplete);
    ResetToDefault();
}

void WaveItemCompleteListener::OnItemCompleteEventHandler(const WaveItemData& item)
{
    if (_allComplete)
        return;
    // Other items of the wave may report here too; names outside the map change nothing.
    if (const auto status = _waveItemsStatus.find(item.itemName); status != _waveItemsStatus.end())
        status->second = true;
    // True for an empty map, so with no names listed the first completion reported is enough.
    _allComplete = std::ranges::all_of(_waveItemsStatus, [](const auto& status) { return status.second; });
    if (!_allComplete)
        return;
    if (_ignoreWaveItemTrigger)
        _waveSpawner->PerformWaveTrigger(_waveItemToTrigger);
    else
        _waveSpawner->AllowWaveToStart(_waveItemToTrigger);
}

void WaveItemCompleteListener::ResetToDefault()
{
    for (const std::string& name : _waveItemsToComplete)
        _waveItemsStatus[name] = false;
    _allComplete = false;
}

}  // namespace Quorvath
