#pragma once

#include <string>

#include "platform/scene/asset.h"

namespace Quorvath {

/// A preset of despawn settings that designers apply to a spawnable.
class SpawnableSettingsObject : public Asset {
public:
    /// The class name of the spawn effect to add; empty for none.
    std::string spawnAction = "SpawnAction_Fader";
    float despawnDelay = 5;
    float despawnCheckInterval = 5;
    float despawnRangeBuffer = 15;
    bool requiresNavMesh = true;
    bool isPersistent = false;
    bool ignoreTotalSpawns = false;
};

}  // namespace Quorvath
