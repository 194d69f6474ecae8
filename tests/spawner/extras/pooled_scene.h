#pragma once

#include "platform/content/library.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "support/test_scene.h"

namespace Quorvath {

/// A scene with the spawner's pool manager "/Pools", which hands out copies of the templates it is given.
class PooledScene : public TestScene {
public:
    /// `objects` is the rest of the scene, as YAML.
    void LoadWithPools(std::string_view objects)
    {
        Load(std::string("- {name: Pools, components: {PoolManager_Eldrith: {}}}\n").append(objects));
    }

    /// Pools `count` copies of the template at `path`, filled at the first frame.
    Ref<Object> Pool(std::string_view path, int count)
    {
        const Ref<Object> template_ = LoadAsset<Object>(path);
        const Ref<EldrithSpawnerDatabase> database = MakeAsset<EldrithSpawnerDatabase>();
        Pools()->AddPoolItem(template_, count, database);
        return template_;
    }

    Ref<Object> Spawn(const Ref<Object>& template_)
    {
        return Pools()->Spawn(template_, Vec3(0), Quat(), nullptr, 1, 1, Vec3(1));
    }

    Ref<PoolManager_Eldrith> Pools() const { return At<PoolManager_Eldrith>("/Pools"); }
};

}  // namespace Quorvath
