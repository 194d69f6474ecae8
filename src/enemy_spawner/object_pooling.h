#pragma once

#include "enemy_spawner/records.h"

namespace Quorvath {
class AiController;
}  // namespace Quorvath

namespace Halvenpike {

class Refiller;
class vSpawnerSettings;
class vZonePosition;

/// Tells a spawner that one of its enemies died or one of its items was taken, and readies the object for reuse.
class SpawnedLife : public Component {
public:
    bool Boss = false;
    /// Dead or taken, and so free for reuse.
    bool onDeadAI = false;
    /// The object that it lives under.
    Ref<Object> Pool;
    /// Passes on the press of an item's action trigger.
    Callbacks<Ref<Object>> onFinishActionInput;

    void OnDead();
    /// True revives it where it stands; false switches it off.
    void EnableAI(bool enable);
    void DesactivateItem();
    /// Drops one container with all that this death yields, at this object.
    void SpawnLoot(Ref<Object> deadObject);
    /// Leaves the body lying for a while, and then takes it away.
    Routine DisableAIOnDead();

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual Refiller& Maker() const = 0;
    virtual vSpawnerSettings& Controller() const = 0;
    virtual void OnBossDied();
    /// Puts a taken item back under its spawner, and out of its count.
    virtual void ReturnTaken();
    void LeaveTheCount();

private:
    void PrepareEnemy();
    void PrepareItem();
    /// Empty on an item.
    Ref<AiController> Enemy() const;
};

/// The life of an object that a controller made.
class vObjectPooling : public SpawnedLife {
public:
    /// The index of the wave that brought this boss.
    int ControlWave = 0;
    Ref<vSpawnerSettings> AISpawner;

private:
    Refiller& Maker() const override;
    vSpawnerSettings& Controller() const override { return *AISpawner; }
    void OnBossDied() override;
};

/// The life of an object that a zone made.
class vObjectPoolingZone : public SpawnedLife {
public:
    Ref<vZonePosition> AISpawner;

private:
    Refiller& Maker() const override;
    vSpawnerSettings& Controller() const override;
    /// Uncounts it first.
    void ReturnTaken() override;
};

}  // namespace Halvenpike
