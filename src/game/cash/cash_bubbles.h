#pragma once

#include "game/cash/timers.h"
#include "game/tags.h"
#include "spawner/data/i_spawn_events.h"

namespace Quorvath {

class AiController;

/// Shows the bubble that an AI carries, once for each of its deaths.
class EnableCashBubble : public Component, public ISpawnEvents {
public:
    Ref<AiController> _controlAI;
    Ref<Object> cashBubble;
    float timeToEnable = 0;

    void CashBubbleOn();

    void OnStart() override;
    void OnFrame() override;

    void OnSpawned() override {}
    void OnDespawned() override {}
    void OnDisable() override;

private:
    bool wasDead_ = false;
};

/// Takes a carried bubble back to its owner a moment after it is touched.
class DisableCashBubble : public RemoveParentForTime {
public:
    std::string tagFilter{Tag::Player};

    void OnTriggerEnter(Collider& other) override;
};

/// Leaves a pooled bubble floating where its object is.
class SpawnCashBubble : public Component {
public:
    Ref<Object> cashBubblePrefab;
    Ref<Object> myPool;

    void CashBubbleSpawn();

    void OnStart() override;
};

/// Returns a bubble to its pool when it is touched, or else when its time is up.
class DespawnCashBubble : public Component {
public:
    bool isCashBubbleVisible = false;
    float cashBubbleDespawnTime = 0;
    std::string tagFilter{Tag::Player};

    void CashBubbleDespawn();

    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvath
