#pragma once

#include <map>

#include "platform/scene/component.h"

namespace Quorvath {

class WaveSpawner;
struct WaveItemData;

/// Starts one item of its wave once a set of other items has completed.
class WaveItemCompleteListener : public Component {
public:
    std::vector<std::string> _waveItemsToComplete;
    std::string _waveItemToTrigger;
    /// Starts the item at once, rather than letting it wait for its own trigger.
    bool _ignoreWaveItemTrigger = false;
    /// Set up at creation from the names above.
    std::map<std::string, bool> _waveItemsStatus;
    bool _allComplete = false;
    Ref<WaveSpawner> _waveSpawner;

    void OnCreate() override;

    void OnItemCompleteEventHandler(const WaveItemData& item);
    void OnWaveComplete() { ResetToDefault(); }
    void ResetToDefault();
};

}  // namespace Quorvath
