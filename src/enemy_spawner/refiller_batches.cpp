/*
 * Makes, revives and places the objects of a batch for the spawners built on Refiller. ChooseCount
 * must run first, since FillPool and SpawnBatch loop up to the objectsToCreate it sets. Each pass
 * takes a new objectPosition, then instantiates a picked template or reuses a pooled body. New
 * objects are stored in Made(), the list Revive later draws from, and spawned rises with each one
 * made or revived, bosses excepted.
 */
#include "enemy_spawner/drop_rate.h"
#include "enemy_spawner/object_pooling.h"
#include "enemy_spawner/spawner_settings.h"
#include "platform/core/random.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/kits/character/inventory/item.h"
#include "platform/navigation/navigation.h"

namespace Halvenpike {
namespace {

constexpr float NavMeshReach = 1000;
constexpr int DrawLimit = 100;

template <class Row>
Row DrawFrom(const std::vector<Row>& rows)
{
    // The integer Range leaves out its upper end, so the roll runs from 0 to 99. An empty list
    // yields a default row, which callers must test before use.
    return rows.empty() ? Row() : At(rows, DropRateIndex(rows, Random().Range(0, DrawLimit)));
}

}  // namespace

void Refiller::ChooseCount(int bound)
{
    // The random size runs from 1 to bound - 1 and ignores what is already spawned. Otherwise the
    // gap is filled: a bound of 5 with 2 spawned gives 3. Zero or less makes the batch loops do
    // nothing.
    objectsToCreate = RandomMaxSpawner ? Random().Range(1, bound) : bound - spawned;
}

void Refiller::FillPool()
{
    for (int count = 0; count < objectsToCreate; ++count) {
        NewPosition();
        if (const Ref<Object> made = MakeFresh(AIPrefab))
            made->SetParent(Owner());
    }
}

void Refiller::SpawnBatch(Ref<vGroupAI> group)
{
    for (int count = 0; count < objectsToCreate; ++count) {
        NewPosition();
        if (IsPooled())
            Revive();
        else
            MakeFresh(group);
    }
}

void Refiller::Revive()
{
    if (Made().empty())
        return;
    _ai = Pick(Made(), SpawnType == vTypeSpawner::Kit_Item || !AIPrefab || AIPrefab->UseDropRate);
    const Ref<Object> object = _ai.AIPrefab;
    const Ref<SpawnedLife> life = object ? object->Get<SpawnedLife>() : nullptr;
    if (!life) {
        Report("a pooled object was destroyed and cannot be spawned again");
        return;
    }
    // A body whose onDeadAI is not set is left alone and this pass yields nothing, so a batch can
    // revive fewer than objectsToCreate.
    if (!life->onDeadAI)
        return;
    object->SetPosition(objectPosition);
    object->SetActive(true);
    life->EnableAI(true);
    ++spawned;
}

Ref<Object> Refiller::MakeFresh(Ref<vGroupAI> group)
{
    const vFsmAI original = SpawnType == vTypeSpawner::FSM_AI ? PickEnemy(group) : PickItem();
    if (!original.AIPrefab)
        return {};
    _AIInst = Instantiate(original.AIPrefab, objectPosition, Quat());
    if (const Ref<AiController> enemy = _AIInst->Get<AiController>(); enemy && Controller().WaypointArea)
        enemy->patrolRoute = Controller().WaypointArea;
    // The template's dropRate is stored with the instance, so that later draws by rate from the
    // pool use the same weight.
    Made().push_back({_AIInst, original.dropRate});
    Watch(*_AIInst, false);
    ++spawned;
    return _AIInst;
}

vFsmAI Refiller::PickEnemy(Ref<vGroupAI> group)
{
    if (TemplatesOf(group).empty()) {
        Report("the group (AIPrefab) is missing or empty");
        return {};
    }
    _ai = Pick(group->AIPrefab, group->UseDropRate);
    if (!_ai.AIPrefab)
        Report("a row of the group (AIPrefab) has no template");
    return _ai;
}

vFsmAI Refiller::PickItem()
{
    _item = PickLootDropTable();
    if (_item.item && _item.item->dropObject)
        return {_item.item->dropObject, _item.dropRate};
    Report(Controller().table.empty() ? "the item table is empty" : "a row of the item table has no drop object");
    return {};
}

void Refiller::SpawnBosses(Ref<vGroupAI> group)
{
    if (!group || !group->Boss)
        return;
    // Bosses are neither stored in Made() nor counted in spawned, so Revive does not pick them and
    // they take no room under MaxSpawn.
    for (int count = 0; count < group->AIBoss.Amount; ++count) {
        NewPosition();
        if (!group->AIBoss.AIPrefab)
            continue;
        _AIInst = Instantiate(group->AIBoss.AIPrefab, objectPosition, Quat(), Owner());
        Watch(*_AIInst, true);
    }
}

void Refiller::SpawnBossesOnce()
{
    if (BossGenerate || !AIPrefab || !AIPrefab->Boss)
        return;
    SpawnBosses(AIPrefab);
    BossGenerate = true;
}

void Refiller::FinishBatch()
{
    ControlUpdate = Idle;
    Controller().onSpawn.Fire();
}

void Refiller::NewPosition()
{
    const float x = Random().Range(-AutomaticPositionSpawnRadius, AutomaticPositionSpawnRadius);
    const float z = Random().Range(-AutomaticPositionSpawnRadius, AutomaticPositionSpawnRadius);
    // The offsets cover a square, not a circle: with a radius of 10, a corner lies about 14 from
    // the centre before the point is moved to the navigation mesh.
    objectPosition = OnNavMesh(startingPosition + Vec3(x, DropHeight, z));
}

Vec3 Refiller::OnNavMesh(Vec3 point)
{
    return Navigation::NearestPoint(point, NavMeshReach).value_or(point);
}

const std::vector<vFsmAI>& Refiller::TemplatesOf(Ref<vGroupAI> group)
{
    static const std::vector<vFsmAI> none;
    return group ? group->AIPrefab : none;
}

vFsmAI Refiller::Pick(const std::vector<vFsmAI>& rows, bool byRate)
{
    return byRate ? PickByRate(rows) : PickInTurn(rows);
}

vFsmAI Refiller::PickByRate(const std::vector<vFsmAI>& rows)
{
    return DrawFrom(rows);
}

vFsmAI Refiller::PickInTurn(const std::vector<vFsmAI>& rows)
{
    // The templates and the pool share this counter. With three rows it gives 0, 1 and 2, then 3
    // is out of range and it starts again at 0.
    if (!HasIndex(rows, aiNoDrop))
        aiNoDrop = 0;
    return rows.empty() ? vFsmAI() : At(rows, aiNoDrop++);
}

vLootType Refiller::PickLootDropTable()
{
    return DrawFrom(Controller().table);
}

int Refiller::GetMaxIndexPrefabs()
{
    return FallbackIndex(TemplatesOf(AIPrefab));
}

int Refiller::GetMaxIndexPooling()
{
    return FallbackIndex(Made());
}

int Refiller::GetMaxIndexTable()
{
    return FallbackIndex(Controller().table);
}

}  // namespace Halvenpike
