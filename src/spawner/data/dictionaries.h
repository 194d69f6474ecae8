#pragma once

#include <string>

#include "platform/reflect/ref.h"
#include "spawner/data/quest_entry_data.h"
#include "spawner/data/serializable_dictionary.h"
#include "spawner/data/spawn_lists.h"
#include "spawner/data/spawn_save_data.h"

namespace Quorvath {

class EldrithSpawnerDatabase;
class Object;
class ObjectPool;

/// A window's name to the entries of that window.
using TimeOfDaySpawnsDictionary = SerializableDictionary<std::string, SpawnListData>;
/// An entry's `spawnGuid` to its proximity spawns.
using ProximitySpawnsDictionary = SerializableDictionary<std::string, ProximitySpawnsList>;
using SpawnerDatabaseDictionary = SerializableDictionary<int, Ref<EldrithSpawnerDatabase>>;
/// A template to its pool.
using ObjectPoolDictionary = SerializableDictionary<Ref<Object>, Ref<ObjectPool>>;
/// A pool category to the pools of that category.
using PoolCategoryDictionary = SerializableDictionary<std::string, ObjectPoolDictionary>;
using QuestEntryItemsDictionary = SerializableDictionary<std::string, QuestEntryItemData>;
using SpawnSaveDataDictionary = SerializableDictionary<int, SpawnSaveDataList>;

}  // namespace Quorvath
