#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_spawn_events.h"
#include "spawner/quests/base_quest_manager.h"

namespace Quorvath {

/// Reports its spawned object's template to the scene's quest manager when the object is despawned or destroyed, so
/// that quests can count it.
class EldrithQuestItem : public Component, public ISpawnEvents {
public:
    /// The template reported; set by the designer, or taken from the spawned object after its first spawn.
    Ref<Object> _originalPrefab;
    /// Shared by every quest item, and found by the first one made.
    static inline Ref<BaseQuestManager> _questManager;

    void OnCreate() override;
    void OnDestroy() override;

    void OnSpawned() override;
    void OnDespawned() override;

private:
    Routine TakeOriginalPrefab();
    void Report();
};

}  // namespace Quorvath
