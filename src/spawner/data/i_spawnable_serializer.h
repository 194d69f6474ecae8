#pragma once

#include <string>
#include <vector>

#include "spawner/data/spawn_save_data.h"

namespace Quorvath {

/// Saves and restores the state of a spawned AI beyond its spawn request.
class ISpawnableSerializer {
public:
    virtual ~ISpawnableSerializer() = default;

    virtual std::vector<std::string> SerializeData() = 0;
    virtual void DeserializeData(const ExtraAIData& data) = 0;
};

}  // namespace Quorvath
