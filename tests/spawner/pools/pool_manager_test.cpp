/*
 * Drives the pool manager through its life: pools are registered, filled at the manager's start,
 * drawn on by Spawn and refilled by Despawn. PoolScene supplies the manager, a database and a wolf
 * template; AddWolves registers the pool and runs the first frame, after which SpawnWolf can be
 * served. The tests watch the pool's free count, the lists of live instances and the logged errors
 * together, because a refused call must report itself and leave the rest unchanged. Further tests
 * cover categories, ranges, spawn areas, and the difference between calls made before and after
 * the start.
 */
#include "platform/content/library.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/data/i_spawn_events.h"
#include "spawner/data/priorities.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/object_pool.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/spawned/spawnable.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {

/// Counts the pool manager's notifications to the component of an instance.
class SpawnEventCounter : public Component, public ISpawnEvents {
public:
    int spawned = 0;
    int despawned = 0;

    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
};

REFLECT(SpawnEventCounter, FIELDS(spawned, despawned));

/// Registers a pool at its start, in the world spawner's place in the order.
class StartRegistrar : public Component {
public:
    Ref<Object> prefab;
    Ref<EldrithSpawnerDatabase> database;

    void OnStart() override { PoolManager_Eldrith::Instance->AddPoolItem(prefab, 2, database); }
};

// The priority makes this start run before the manager's, so the pool is already registered when
// the manager fills its pools. Registered any later, it would stay empty.
REFLECT(StartRegistrar, PRIORITY(SpawnerPriority::WorldSpawner), FIELDS(prefab, database));

namespace {

/// A scene with a pool manager, a database and the template "Wolf", scaled (1, 2, 3), which counts its notifications.
struct PoolScene {
    // Declared first and therefore destroyed last, after the references below have been released.
    TestScene scene;
    Ref<PoolManager_Eldrith> manager;
    Ref<EldrithSpawnerDatabase> database;
    Ref<Object> wolf;

    /// `objects` is more of the scene, as YAML.
    explicit PoolScene(std::string_view objects = "")
    {
        // The type has to be registered before a template that names it is loaded.
        Reflect::Types<SpawnEventCounter>::Register();
        scene.Provide("templates/wolf", R"(
name: Wolf
scale: [1, 2, 3]
components: {SpawnEventCounter: {}}
children: [{name: Tail, components: {SpawnEventCounter: {}}}]
)");
        // The last part of this path gives the pool category its name, "Spawner_forest".
        scene.Provide("assets/forest", "type: EldrithSpawnerDatabase\n");
        scene.Load(std::string("- {name: Pools, components: {PoolManager_Eldrith: {}}}\n").append(objects));
        manager = scene.At<PoolManager_Eldrith>("/Pools");
        database = LoadAsset<EldrithSpawnerDatabase>("assets/forest");
        wolf = LoadAsset<Object>("templates/wolf");
    }

    /// Registers the wolf's pool before the game's first frame, so that the manager's start fills it.
    Ref<ObjectPool> AddWolves(int quantity, bool reusable = true, bool grow = false)
    {
        manager->AddPoolItem(wolf, quantity, database, reusable, grow);
        scene.RunFrames(1);
        // Find gives a null pointer for a template without a pool, so it is tested before it is
        // dereferenced, and the caller then gets a null reference.
        return manager->ObjectPools().Find(wolf) ? *manager->ObjectPools().Find(wolf) : nullptr;
    }

    Ref<Object> SpawnWolf(Vec3 position = {}, float minScale = 1, float maxScale = 1)
    {
        // Equal limits of 1 keep the template's scale exactly. The last argument is the original
        // scale handed to a Spawnable and does not size the instance.
        return manager->Spawn(wolf, position, Quat(), nullptr, minScale, maxScale, Vec3(1, 1, 1));
    }
};

TEST(SpawnerPoolManager, FillsRegisteredPoolsAtItsStartUnderACategoryNamedAfterTheDatabase)
{
    PoolScene pools;
    const Ref<ObjectPool> pool = pools.AddWolves(3);
    ASSERT_TRUE(pool);
    // PoolCount counts the free instances only, so it equals the quantity until something is
    // spawned.
    EXPECT_EQ(pool->PoolCount(), 3);
    EXPECT_EQ(pools.scene.CountLogged("Create object pool for Wolf"), 1);
    EXPECT_TRUE(pools.manager->PoolCategories().ContainsKey("Spawner_forest"));
    EXPECT_TRUE(pools.manager->IsInPoolManager(pools.wolf));
    EXPECT_EQ(pool->Owner().Parent(), Ref<Object>(pools.manager->Owner()));
    int freeWolves = 0;
    // Free instances lie directly under the manager, beside the object that carries the pool.
    // Children with an ObjectPool are left out so that only wolves are counted.
    for (Object* child : pools.manager->Owner().Children())
        if (child->Name() == "Wolf" && !child->Get<ObjectPool>()) {
            EXPECT_FALSE(child->IsActiveSelf());
            ++freeWolves;
        }
    EXPECT_EQ(freeWolves, 3);
}

TEST(SpawnerPoolManager, StartsAfterTheWorldSpawnerSoThatThePoolsItRegistersAtItsStartAreFilled)
{
    PoolScene pools;
    // The registrar joins the scene after the manager, so only its priority can let it start
    // first. AddWolves is not used, which leaves the registrar as the sole source of the two
    // instances.
    pools.scene.Add<StartRegistrar>([&](StartRegistrar& registrar) {
        registrar.prefab = pools.wolf;
        registrar.database = pools.database;
    });
    pools.scene.RunFrames(1);
    const Ref<ObjectPool>* pool = pools.manager->ObjectPools().Find(pools.wolf);
    ASSERT_TRUE(pool);
    EXPECT_EQ((*pool)->PoolCount(), 2);
}

TEST(SpawnerPoolManager, AReusablePoolServesItsSizeAndServesAgainAfterADespawn)
{
    PoolScene pools;
    const Ref<ObjectPool> pool = pools.AddWolves(2);
    const Ref<Object> first = pools.SpawnWolf({1, 0, 0});
    const Ref<Object> second = pools.SpawnWolf({2, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(IsNear(first->Position(), {1, 0, 0}));
    // Both wolves are out and the pool may not grow, so the third spawn returns null.
    EXPECT_FALSE(pools.SpawnWolf());
    EXPECT_EQ(pools.scene.TakeErrors("PoolManager failed to spawn Wolf because it could not fetch an instance"), 1);

    EXPECT_TRUE(pools.manager->Despawn(first));
    EXPECT_FALSE(first->IsActive());
    // One of the two came back, and the other is still live.
    EXPECT_EQ(pool->PoolCount(), 1);
    // The same object is handed out again, not a fresh copy.
    EXPECT_EQ(pools.SpawnWolf(), first);
}

TEST(SpawnerPoolManager, TellsEveryComponentOfAnInstanceOnceAtEachSpawnAndDespawn)
{
    PoolScene pools;
    pools.AddWolves(1);
    const Ref<Object> wolf = pools.SpawnWolf();
    const auto counters = wolf->GetAllInChildren<SpawnEventCounter>();
    // One counter sits on the wolf and one on its Tail child, so the notification must reach the
    // children too.
    ASSERT_EQ(counters.size(), 2u);
    for (const auto& counter : counters)
        EXPECT_EQ(counter->spawned, 1);
    pools.manager->Despawn(wolf);
    for (const auto& counter : counters)
        EXPECT_EQ(counter->despawned, 1);
}

TEST(SpawnerPoolManager, ADespawnOfAnInstanceThatIsNotLiveIsRefusedAndChangesNothing)
{
    PoolScene pools;
    const Ref<ObjectPool> pool = pools.AddWolves(2);
    const Ref<Object> wolf = pools.SpawnWolf();
    ASSERT_TRUE(pools.manager->Despawn(wolf));
    // The counter stays readable after the despawn, because a reusable pool keeps its instance.
    const auto counter = wolf->Get<SpawnEventCounter>();

    EXPECT_FALSE(pools.manager->Despawn(wolf));
    EXPECT_EQ(pools.scene.TakeErrors("PoolManager could not despawn Wolf because it is already back in its pool."), 1);
    // The first despawn had already brought the count back to 2; a second push would make it 3.
    EXPECT_EQ(pool->PoolCount(), 2);
    EXPECT_EQ(counter->despawned, 1);

    // Were it in the stack twice, two spawns would hand out the same instance.
    const Ref<Object> first = pools.SpawnWolf();
    const Ref<Object> second = pools.SpawnWolf();
    EXPECT_FALSE(first == second);

    const Ref<Object> stranger = Object::Create("Stranger");
    EXPECT_FALSE(pools.manager->Despawn(stranger));
    EXPECT_EQ(pools.scene.TakeErrors(
                  "PoolManager could not despawn Stranger because it was not spawned through PoolManager."),
              1);
    // A refused object is not switched off either.
    EXPECT_TRUE(stranger->IsActive());
    // The two wolves spawned above are still listed, and the stranger has neither joined nor
    // displaced them.
    EXPECT_EQ(pools.manager->GetActiveSpawns().at(pools.wolf).size(), 2u);
}

TEST(SpawnerPoolManager, ANonReusablePoolThatGrowsServesAnyNumberAndDestroysWhatComesBack)
{
    PoolScene pools;
    // The pool starts with nothing and may grow, so each of the five spawns has to create its
    // instance.
    const Ref<ObjectPool> pool = pools.AddWolves(0, false, true);
    std::vector<Ref<Object>> wolves;
    for (int count = 0; count < 5; ++count)
        wolves.push_back(pools.SpawnWolf());
    for (const Ref<Object>& wolf : wolves)
        ASSERT_TRUE(wolf);
    for (const Ref<Object>& wolf : wolves)
        EXPECT_TRUE(pools.manager->Despawn(wolf));
    // Destroyed objects are gone after a frame, so the references are tested only then.
    pools.scene.RunFrames(1);
    for (const Ref<Object>& wolf : wolves)
        EXPECT_FALSE(wolf);
    // Nothing was put back, although five wolves were despawned.
    EXPECT_EQ(pool->PoolCount(), 0);
}

TEST(SpawnerPoolManager, ScalesByOneFactorOnEveryAxisOrExactlyByTheTemplate)
{
    PoolScene pools;
    // Ten rounds take two wolves each and return none, which uses up all 20.
    pools.AddWolves(20);
    for (int count = 0; count < 10; ++count) {
        const Ref<Object> exact = pools.SpawnWolf();
        EXPECT_EQ(exact->LocalScale(), Vec3(1, 2, 3));
        const Ref<Object> scaled = pools.SpawnWolf({}, 0.8f, 1.2f);
        // The template's x is 1, so the scaled x is the factor itself. A factor of 0.9 would give
        // (0.9, 1.8, 2.7), and the tolerance below allows for float rounding.
        const float factor = scaled->LocalScale().x;
        EXPECT_GE(factor, 0.8f);
        EXPECT_LE(factor, 1.2f);
        EXPECT_TRUE(IsNear(scaled->LocalScale(), factor * Vec3(1, 2, 3), 1e-5f));
    }
}

TEST(SpawnerPoolManager, DropsAFreeInstanceThatWasDestroyedAndATemplateThatIsGone)
{
    PoolScene pools;
    const Ref<Object> gone = Object::Create("Gone");
    pools.manager->AddPoolItem(gone, 1, pools.database);
    // Destroyed between its registration and the manager's start, so the start meets a missing
    // template. It must report that once and still fill the wolves' pool.
    DestroyNow(gone);
    const Ref<ObjectPool> pool = pools.AddWolves(2);
    EXPECT_EQ(pools.scene.TakeErrors("Unable to create an object pool for an item with a missing reference."), 1);

    const Ref<Object> destroyed = pools.SpawnWolf();
    // Going back puts this wolf on top of the stack, so the next spawn is sure to meet it once it
    // is destroyed.
    pools.manager->Despawn(destroyed);
    DestroyNow(destroyed);
    EXPECT_FALSE(pools.SpawnWolf());
    EXPECT_EQ(pools.scene.TakeErrors("ObjectPool instance is null. Did you call Destroy on your instance rather than "
                                     "despawning?"),
              1);
    pools.scene.TakeErrors("PoolManager failed to spawn Wolf");
    // The refused spawn has removed the dead entry, so this one reaches the remaining wolf. The
    // free count runs 2, 1, 2, then 1 after the refusal and 0 here.
    EXPECT_TRUE(pools.SpawnWolf());
    EXPECT_EQ(pool->PoolCount(), 0);
}

TEST(SpawnerPoolManager, RefusesATemplateWithoutAPool)
{
    PoolScene pools;
    pools.scene.RunFrames(1);
    EXPECT_FALSE(pools.SpawnWolf());
    EXPECT_EQ(pools.scene.TakeErrors("PoolManager could not spawn Wolf because it is not in any object pools."), 1);
    // A null template gives null, like an unknown one.
    EXPECT_FALSE(pools.manager->Spawn(nullptr, {}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1)));
}

TEST(SpawnerPoolManager, ARegisteredPoolOnlyGrowsAndOneAddedInPlayStartsEmpty)
{
    PoolScene pools;
    const Ref<ObjectPool> pool = pools.AddWolves(4);
    // The quantity becomes the larger of the old value and the new cap: 4 and 2 stay 4, 4 and 6
    // give 6, 6 and 5 stay 6.
    const struct {
        int cap;
        int quantity;
    } updates[] = {{2, 4}, {6, 6}, {5, 6}};
    for (const auto& [cap, quantity] : updates) {
        pools.manager->AddPoolItem(pools.wolf, cap, pools.database);
        EXPECT_EQ(pool->InitialQuantity(), quantity) << cap;
    }
    // Raising the quantity in play creates no instances, so the four from the start are still all
    // there are.
    EXPECT_EQ(pool->PoolCount(), 4);

    const Ref<Object> late = Object::Create("Late");
    late->SetActive(false);
    // The manager has already started and will not fill this pool, so the spawn below finds
    // nothing to hand out.
    pools.manager->AddPoolItem(late, 3, pools.database);
    EXPECT_EQ((*pools.manager->ObjectPools().Find(late))->PoolCount(), 0);
    EXPECT_FALSE(pools.manager->Spawn(late, {}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1)));
    pools.scene.TakeErrors("PoolManager failed to spawn Late");
}

TEST(SpawnerPoolManager, KnowsWhichLiveInstancesOfATemplateAreInRangeOfAPoint)
{
    PoolScene pools;
    pools.scene.Provide("templates/deer", "{name: Deer, components: {Spawnable: {}}}");
    const Ref<Object> deer = LoadAsset<Object>("templates/deer");
    // Registered before AddWolves, whose frame then fills both pools.
    pools.manager->AddPoolItem(deer, 2, pools.database);
    pools.AddWolves(1);
    const Ref<Object> spawned = pools.manager->Spawn(deer, {10, 0, 0}, Quat(), nullptr, 1, 1, Vec3(4, 5, 6));
    ASSERT_TRUE(spawned);
    const Ref<Spawnable> spawnable = spawned->Get<Spawnable>();
    EXPECT_EQ(spawnable->GetOriginalScale(), Vec3(4, 5, 6));
    EXPECT_EQ(pools.manager->PrefabOf(spawned), deer);

    // Only an instance whose spawnable names the template counts, as far as `range` and no further.
    EXPECT_FALSE(pools.manager->AnySpawnInRange(deer, {}, 10));
    // Spawning alone does not set this name; whoever spawns has to, or the range search misses the
    // instance.
    spawnable->SetSpawnPrefab(deer);
    // The deer stands 10 from the origin, so a range of 10 just reaches it and 9.99 does not.
    const struct {
        float range;
        bool found;
    } cases[] = {{10, true}, {9.99f, false}, {100, true}};
    for (const auto& [range, found] : cases)
        EXPECT_EQ(pools.manager->AnySpawnInRange(deer, {}, range), found) << range;
    // An instance without a spawnable never counts.
    pools.SpawnWolf({1, 0, 0});
    EXPECT_FALSE(pools.manager->AnySpawnInRange(pools.wolf, {}, 100));
    EXPECT_FALSE(pools.manager->AnySpawnInRange(nullptr, {}, 100));

    pools.manager->Despawn(spawned);
    // The template keeps its entry with an empty list after the last despawn; at() would throw if
    // the entry were removed.
    EXPECT_TRUE(pools.manager->GetActiveSpawns().at(deer).empty());
    EXPECT_FALSE(pools.manager->AnySpawnInRange(deer, {}, 100));
}

TEST(SpawnerPoolManager, TellsTheSpawnAreaThatItsInstanceIsParentedUnder)
{
    PoolScene pools(R"(
- {name: Spawner, components: {EldrithSpawner: {_EldrithSpawnerDatabase: !asset assets/forest, _disableBiomeSpawns: true}}}
- {name: Clock, components: {EldrithGameTime: {}}}
- {name: Camp, components: {SpawnArea: {}}}
)");
    const Ref<SpawnArea> camp = pools.scene.At<SpawnArea>("/Camp");
    pools.AddWolves(2);
    pools.scene.TakeErrors("does not exist in the Eldrith Spawner Database");
    // Taken just before the spawn, so that only the change is tested and not the wave's starting
    // value.
    const int before = camp->_spawnsInWave;
    const Ref<Object> wolf = pools.manager->Spawn(pools.wolf, {}, Quat(), camp->Owner(), 1, 1, Vec3(1, 1, 1));
    EXPECT_EQ(wolf->Parent(), Ref<Object>(camp->Owner()));
    EXPECT_EQ(camp->_spawnsInWave, before + 1);
    // This wolf has no parent, so the camp must not count it.
    pools.SpawnWolf();
    EXPECT_EQ(camp->_spawnsInWave, before + 1);
}

TEST(SpawnerPoolManager, KeepsEachLiveInstanceListedOnceWhateverTheOrderOfDespawns)
{
    PoolScene pools;
    pools.AddWolves(6);
    std::vector<Ref<Object>> wolves;
    for (int count = 0; count < 6; ++count)
        wolves.push_back(pools.SpawnWolf());
    // This wolf is already listed by its spawn. Were it listed twice, the single despawn below
    // would leave one entry behind and the comparison would fail.
    pools.manager->AddActiveSpawn(pools.wolf, wolves[0]);
    // Removes from the middle, the front and the end of the list.
    for (const int gone : {2, 0, 5})
        pools.manager->Despawn(wolves[gone]);
    std::vector<Ref<Object>> live = pools.manager->GetActiveSpawns().at(pools.wolf);
    std::vector<Ref<Object>> expected{wolves[1], wolves[3], wolves[4]};
    // The order of the live list is not part of the rule, so both sides are sorted before they are
    // compared.
    std::sort(live.begin(), live.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(live, expected);
    // The lookup for a single instance must agree with the list after the removals.
    for (const int stays : {1, 3, 4})
        EXPECT_TRUE(pools.manager->IsActiveSpawn(wolves[stays]));
}

TEST(SpawnerPoolManager, ShapesItsPoolsOnlyBeforeTheGameRuns)
{
    PoolScene pools;
    pools.manager->AddPoolItem(pools.wolf, 2, pools.database);
    pools.manager->AddCategory("Spare");
    // No frame has run yet, so the database's pool and its category go, while the unrelated
    // "Spare" stays.
    pools.manager->ClearPoolItems(pools.database);
    EXPECT_FALSE(pools.manager->IsInPoolManager(pools.wolf));
    EXPECT_FALSE(pools.manager->PoolCategories().ContainsKey("Spawner_forest"));
    EXPECT_TRUE(pools.manager->PoolCategories().ContainsKey("Spare"));

    // Registers the wolves anew and runs the first frame. From here on neither clearing nor
    // cleaning up may remove a pool.
    const Ref<ObjectPool> pool = pools.AddWolves(2);
    pools.manager->ClearPoolItems(pools.database, true);
    pools.manager->Cleanup();
    // Gives a destruction time to take effect, so that the reference test below would notice one.
    pools.scene.RunFrames(1);
    EXPECT_TRUE(pool);
    EXPECT_TRUE(pools.manager->IsInPoolManager(pools.wolf));
}

TEST(SpawnerPoolManager, RemovesACategoryWithItsPools)
{
    PoolScene pools;
    pools.manager->AddPoolItem(pools.wolf, 2, pools.database);
    // A name that stands only in this list, without any pools, must be found and removed as well.
    pools.manager->_categories.push_back("Listed only");
    const struct {
        const char* name;
        bool removed;
    } cases[] = {{"Spawner_forest", true}, {"Spawner_forest", false}, {"Listed only", true}, {"Unknown", false}};
    for (const auto& [name, removed] : cases) {
        EXPECT_EQ(pools.manager->RemoveCategory(name), removed) << name;
        EXPECT_FALSE(pools.manager->CategoryExists(name)) << name;
    }
    // The wolf was registered only through the removed category, so its pool must have gone with
    // it.
    EXPECT_FALSE(pools.manager->IsInPoolManager(pools.wolf));
}

TEST(SpawnerPoolManager, ACycleOfSpawnAndDespawnAllocatesNothingOutsideDebugMode)
{
    PoolScene pools;
    pools.scene.Add<EldrithGlobal>();
    pools.AddWolves(3);
    // One cycle runs before the counting, so that storage set up at the first use is not charged
    // to the loop.
    const Ref<Object> warm = pools.SpawnWolf();
    pools.manager->Despawn(warm);

    const std::int64_t before = AllocationCount();
    // Each wolf goes back before the next is taken, so ten cycles never need more than one of the
    // three.
    for (int cycle = 0; cycle < 10; ++cycle)
        pools.manager->Despawn(pools.SpawnWolf());
    EXPECT_EQ(AllocationCount(), before);
}

TEST(SpawnerPoolManager, ASecondManagerGivesWay)
{
    PoolScene pools;
    // The spare manager sits on an object of its own; after a frame it is gone and the first is
    // still the instance.
    const Ref<PoolManager_Eldrith> second = Object::Create("Spare")->Add<PoolManager_Eldrith>();
    pools.scene.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(PoolManager_Eldrith::Instance, pools.manager);
}

}  // namespace
}  // namespace Quorvath
