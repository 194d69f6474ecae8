/*
 * Recounts what is alive in the scene and compares it with the counters that the spawners keep,
 * holds the city calm for a measurement, and condenses the state of a run into one hash.
 * FindMiscount audits each world spawner through a Tally, filled from live instances and waiting
 * placeholders, and then the makers of enemies and items. The first disagreement ends the audit
 * and comes back as text, so an empty string means agreement. Population reports the spawner's own
 * counters and does no recount.
 */
#include "soak/audit.h"

#include <filesystem>
#include <set>

#include "enemy_spawner/object_pooling.h"
#include "enemy_spawner/spawner_settings.h"
#include "enemy_spawner/zone_position.h"
#include "platform/content/library.h"
#include "platform/core/files.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/values/shared_values.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/spawned/spawnable.h"
#include "spawner/weather/eldrith_weather_system.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath::Soak {
namespace {

/// What a world spawner's live instances add up to, counted one by one.
struct Tally {
    // Like `counted`, leaves out the spawns that ignore the total, and the placeholders.
    std::map<std::string, int, std::less<>> byCategory;
    // Includes placeholders that still wait, so its sum can be larger than `counted`.
    std::map<Ref<Object>, int> byTemplate;
    std::map<std::string, int, std::less<>> byArea;
    // Herd 0 means no herd and is not entered. CompareHerds sets the entries to zero as it matches
    // them.
    std::map<std::uint32_t, int> byHerd;
    // Pool values in use: one for each spawn or waiting placeholder outside a herd, and one for
    // each herd, as far as the value lies in the pool's range.
    std::uint32_t chancesHeld = 0;
    int counted = 0;
};

// A value outside the pool's range cannot have been drawn from it, so it must not be set against
// the pool's count of held values.
bool IsPooledChance(std::uint32_t value)
{
    const RandomValuePool& pool = EldrithSpawner::RandomValues();
    return value >= pool.MinValue && value <= pool.MaxValue;
}

// Adds one instance to the tally, or returns what is wrong with it. After a problem the tally is
// incomplete, which does no harm because AuditSpawner gives up at once.
std::string TallyInstance(const EldrithSpawner& spawner, const Ref<Object>& template_, const Ref<Object>& instance,
                          Tally& tally)
{
    // Inactive ones are included so that a switched-off instance is reported as out of the world,
    // and not as lacking a spawnable.
    const Ref<Spawnable> spawnable = instance->GetInChildren<Spawnable>(Inactive::Include);
    if (!spawnable)
        return fmt::format("{} is live without a spawnable", instance->Path());
    if (!instance->IsActive())
        return fmt::format("{} is live but out of the world", instance->Path());
    if (spawnable->GetSpawnPrefab() != template_)
        return fmt::format("{} is listed under another template", instance->Path());
    ++tally.byTemplate[template_];
    // A spawn that ignores the total still counts for its template, its area and its herd.
    if (!spawnable->GetIgnoreTotalSpawns()) {
        ++tally.byCategory[spawnable->GetSpawnCategory()];
        ++tally.counted;
    }
    if (spawner.GetSpawnAreaByGuid(spawnable->GetSpawnAreaGuid()))
        ++tally.byArea[spawnable->GetSpawnAreaGuid()];
    // Members of a herd add no chance of their own; CompareHerds adds the herd's value once. A
    // herd of five thus holds one value, not five.
    if (spawnable->GetHerdID() != 0)
        ++tally.byHerd[spawnable->GetHerdID()];
    else if (IsPooledChance(spawnable->GetRandomChance()))
        ++tally.chancesHeld;
    return {};
}

/// Placeholders that have not yet turned into their object hold a population and a chance value.
void TallyPlaceholders(Tally& tally)
{
    for (const Ref<SpawnPlaceholder>& placeholder : FindAll<SpawnPlaceholder>()) {
        // A placeholder that has spawned is represented by its instance, and counting both would
        // double it.
        if (placeholder->Spawned() || !placeholder->SpawnData())
            continue;
        const SpawnData& request = *placeholder->SpawnData();
        // With two live instances and one waiting placeholder of a template, the spawner's
        // population has to be 3, while its total is 2.
        ++tally.byTemplate[request.spawnPrefab];
        if (request.herdID == 0 && IsPooledChance(request.randomChance))
            ++tally.chancesHeld;
    }
}

std::string CompareHerds(const EldrithSpawner& spawner, Tally& tally)
{
    for (const auto& [herdID, herd] : spawner.Herds()) {
        // Takes the count out and leaves zero, so whatever is not zero after this loop belongs to
        // a herd that the spawner does not list. A herd without live members gets a count of 0
        // here.
        const int members = std::exchange(tally.byHerd[herdID], 0);
        if (Count(herd.herdSpawns) != members)
            return fmt::format("herd {} lists {} members, and {} are live", herdID, Count(herd.herdSpawns), members);
        if (IsPooledChance(herd.randomChance))
            ++tally.chancesHeld;
    }
    for (const auto& [herdID, members] : tally.byHerd)
        if (members != 0)
            return fmt::format("{} live spawns belong to herd {}, which the spawner does not know", members, herdID);
    return {};
}

/// A spawn area counts its live spawns too. A wave's tracker is no such count, and is left be: it starts again at every
/// pass, and a spawn that leaves without dying stays in it.
std::string CompareAreas(const EldrithSpawner& spawner, const Tally& tally)
{
    for (const Ref<SpawnArea>& area : FindAll<SpawnArea>(Inactive::Include)) {
        // Passes over an area that this spawner does not find under the area's own guid.
        // TallyInstance likewise counts only for areas that the spawner can find.
        if (spawner.GetSpawnAreaByGuid(area->GetGuid()) != area)
            continue;
        const auto found = tally.byArea.find(area->GetGuid());
        const int live = found == tally.byArea.end() ? 0 : found->second;
        if (area->LiveSpawns() != live)
            return fmt::format("{} counts {} spawns, and {} are live", area->Label(), area->LiveSpawns(), live);
    }
    return {};
}

// Fills a tally first and compares afterwards, from the total through categories, templates and
// herds to the chance pool and the areas. The order matters for the chances: CompareHerds adds
// those of the herds, so the pool can be compared only after it.
std::string AuditSpawner(const EldrithSpawner& spawner)
{
    if (!spawner.PoolManager)
        return {};
    Tally tally;
    const ActiveSpawns& active = spawner.PoolManager->GetActiveSpawns();
    for (const auto& [template_, instances] : active)
        for (const Ref<Object>& instance : instances)
            if (spawner.IsLive(instance))
                if (std::string problem = TallyInstance(spawner, template_, instance, tally); !problem.empty())
                    return problem;
    TallyPlaceholders(tally);

    if (spawner.TotalSpawns() != tally.counted)
        return fmt::format("the spawner counts {} spawns in all, and {} are live", spawner.TotalSpawns(),
                           tally.counted);
    if (spawner.Database())
        for (const SpawnCategoryData& category : spawner.Database()->spawnCategories) {
            const auto found = tally.byCategory.find(category.categoryName);
            const int live = found == tally.byCategory.end() ? 0 : found->second;
            if (spawner.GetTotalSpawns(category.categoryName) != live)
                return fmt::format("the spawner counts {} {}, and {} are live",
                                   spawner.GetTotalSpawns(category.categoryName), category.categoryName, live);
        }
    // Every template that has a pool, whether or not one of its instances has lived in this scene yet.
    std::set<Ref<Object>> templates;
    for (const auto& [template_, instances] : active)
        templates.insert(template_);
    // Templates with a pool but no live instance are checked too: their population must be 0,
    // which shows a counter that was not lowered when the last one left.
    if (const Ref<PoolManager_Eldrith> pools = spawner.PoolManager->Owner().Get<PoolManager_Eldrith>())
        for (const auto& [template_, pool] : pools->ObjectPools())
            templates.insert(template_);
    for (const Ref<Object>& template_ : templates) {
        const auto found = tally.byTemplate.find(template_);
        const int live = found == tally.byTemplate.end() ? 0 : found->second;
        if (spawner.GetPopulation(template_) != live)
            return fmt::format("the spawner counts {} of {}, and {} are live", spawner.GetPopulation(template_),
                               template_->Name(), live);
    }
    if (std::string problem = CompareHerds(spawner, tally); !problem.empty())
        return problem;
    if (const std::uint32_t held = EldrithSpawner::RandomValues().HeldCount(); held != tally.chancesHeld)
        return fmt::format("the chance pool has {} values out, and the live spawns hold {}", held, tally.chancesHeld);
    return CompareAreas(spawner, tally);
}

/// A spawner of enemies or items counts the living that it made, bosses aside.
template <class Life, class Maker>
std::string AuditMakers()
{
    std::map<Ref<Maker>, int> living;
    for (const Ref<Life>& life : FindAll<Life>(Inactive::Include))
        if (life->AISpawner && !life->Boss && !life->onDeadAI)
            ++living[life->AISpawner];
    for (const Ref<Maker>& maker : FindAll<Maker>(Inactive::Include)) {
        // A maker with nothing alive has no entry yet; the lookup creates one with 0, which its
        // counter must then match.
        const int made = living[maker];
        if (maker->spawned != made)
            return fmt::format("{} counts {} alive, and {} are", maker->Label(), maker->spawned, made);
    }
    return {};
}

/// FNV-1a, the same on every machine and in every build.
std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the upper bits of the hash. The multiplication wraps at 64 bits, as unsigned
    // arithmetic does.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

// Appends the counters, the free chance values and the clock to the text that StateDigest hashes.
// The free values go in as the pool lists them, so a different order alone gives a different
// digest.
void WriteCounts(std::string& state)
{
    for (const Ref<EldrithSpawner>& spawner : FindAll<EldrithSpawner>()) {
        for (const auto& [category, count] : Population())
            fmt::format_to(std::back_inserter(state), "{} {}\n", category, count);
        if (spawner->PoolManager)
            for (const auto& [template_, instances] : spawner->PoolManager->GetActiveSpawns())
                fmt::format_to(std::back_inserter(state), "{} {} {}\n", template_->Name(), instances.size(),
                               spawner->GetPopulation(template_));
    }
    for (const std::uint32_t value : EldrithSpawner::RandomValues().FreeValues())
        fmt::format_to(std::back_inserter(state), "{} ", value);
    for (const Ref<Halvenpike::Refiller>& maker : FindAll<Halvenpike::Refiller>(Inactive::Include))
        fmt::format_to(std::back_inserter(state), "\n{} {}", maker->Label(), maker->spawned);
    if (const Ref<BaseGameTime> clock = BaseGameTime::SceneClock())
        fmt::format_to(std::back_inserter(state), "\n{} {} {}\n", clock->GetDay(), clock->GetHour(),
                       clock->GetMinute());
}

void WriteSaves(const std::string& dataFolder, std::string& state)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The order in which a directory is iterated is unspecified, so the files are sorted to make
    // equal folders give equal text.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        std::string bytes;
        static_cast<void>(Files::Read(file.string(), bytes));
        // The path is written relative to the data folder, because a temporary folder has another
        // name in each run. The file's hash stands in for its contents and keeps the text short.
        fmt::format_to(std::back_inserter(state), "{} {:016x}\n", std::filesystem::relative(file, dataFolder).string(),
                       Hash(bytes));
    }
}

}  // namespace

// Gives an empty map when there is no spawner or it has no database, so even "all" is missing
// then. "all" is the spawner's separate total and not a sum made here.
std::map<std::string, int> Population()
{
    std::map<std::string, int> population;
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    if (!spawner || !spawner->Database())
        return population;
    for (const SpawnCategoryData& category : spawner->Database()->spawnCategories)
        population[category.categoryName] = spawner->GetTotalSpawns(category.categoryName);
    population["all"] = spawner->TotalSpawns();
    return population;
}

// Returns only the first problem, so others may remain behind it.
std::string FindMiscount()
{
    for (const Ref<EldrithSpawner>& spawner : FindAll<EldrithSpawner>())
        if (std::string problem = AuditSpawner(*spawner); !problem.empty())
            return problem;
    if (std::string problem = AuditMakers<Halvenpike::vObjectPooling, Halvenpike::vSpawnerSettings>(); !problem.empty())
        return problem;
    return AuditMakers<Halvenpike::vObjectPoolingZone, Halvenpike::vZonePosition>();
}

// Has to be called again and again during a measurement, since the game goes on changing these
// values between calls.
void Calm::Keep()
{
    constexpr float Noon = 12;

    LoadAsset<IntValue>("assets/values/deaths")->Set(0);
    // A dead player is left as he is, and only a living one is healed.
    if (const Ref<PlayerController> hero = Find<PlayerController>(); hero && !hero->IsDead())
        hero->ResetHealth();
    if (const Ref<BaseGameTime> clock = BaseGameTime::SceneClock()) {
        // Year 0 marks that no date has been kept yet. Later calls return to the first date, so
        // all measurements made with one Calm fall on the same day.
        if (year_ == 0) {
            year_ = clock->GetYear();
            month_ = clock->GetMonth();
            day_ = clock->GetDay();
        }
        clock->SetYear(year_);
        clock->SetMonth(month_);
        clock->SetDay(day_);
        // Comes after the setters, so that the day count and the season are worked out from the
        // restored date.
        clock->CalculateDays();
        clock->UpdateSeason();
        clock->SetHour(Noon);
        clock->SetMinute(0);
    }
    if (const Ref<EldrithWeatherSystem> weather = Find<EldrithWeatherSystem>()) {
        weather->_currentWeatherIndex = static_cast<int>(EldrithWeatherSystem::WeatherEvent::Clear);
        // The strengths are set along with the index, so that no rain or snow is left over from
        // the weather before.
        weather->_rainStrength = 0;
        weather->_snowStrength = 0;
    }
}

// Collects everything as text and hashes it once at the end. Each part goes in the order in which
// it is found, so two runs agree only if they list the same things in the same order.
std::uint64_t StateDigest(const std::string& dataFolder)
{
    std::string state;
    for (const Ref<Component>& component : FindAll<Component>()) {
        const Vec3 position = component->Owner().Position();
        // fmt writes a float with as many digits as are needed to read it back exactly, so even a
        // tiny drift in a position changes the digest.
        fmt::format_to(std::back_inserter(state), "{} {} {} {}\n", component->Label(), position.x, position.y,
                       position.z);
    }
    WriteCounts(state);
    WriteSaves(dataFolder, state);
    return Hash(state);
}

}  // namespace Quorvath::Soak
