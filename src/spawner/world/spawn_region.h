#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvath {

class EldrithSpawnerDatabase;

/// A trigger that gives the part of the world inside it a database of its own: entering it switches the world spawner.
class SpawnRegion : public Component {
public:
    std::string _triggerTag = "Player";
    Ref<EldrithSpawnerDatabase> _database;
    Callbacks<> _onTriggeredEventHandler;

    Ref<EldrithSpawnerDatabase> Database() const { return _database; }

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvath
