#pragma once

#include "platform/scene/component.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

struct SpawnInfoData;

/// A designer's hook into the world spawner: it can veto an entry before the rules or let it through a failed rule.
/// The base is neutral.
class SpawnValidator : public Component {
public:
    /// False skips the entry.
    virtual bool PreValidateSpawn(const SpawnInfoData& /*spawnInfoData*/) { return true; }
    /// True overrules that failure.
    virtual bool PostValidateSpawn(const SpawnInfoData& /*spawnInfoData*/,
                                   EldrithSpawnerTypes::SpawnValidationFailure /*failureReason*/)
    {
        return false;
    }
};

}  // namespace Quorvath
