/*
 * Times rays, navigation and physics steps in one kind of scene, a terrain with 2,000 boxes, which
 * each benchmark builds anew before its loop. Benchmarks that need the navigation mesh ready have
 * it built before the timing, while the one that measures the building does it inside. Where
 * places or directions are random, drawing them is part of the measured time.
 */
#include "bench_game.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"

namespace Quorvath {
namespace {

// Must agree with the terrain's size, which the YAML below gives as plain numbers.
constexpr float TownSize = 400;

/// A launched game with 2,000 boxes on a rolling terrain.
class BoxTown : public BenchGame {
public:
    // The base class boots the engine before this body runs, which Provide and Object::Create here
    // rely on.
    explicit BoxTown(benchmark::State& state) : BenchGame(state)
    {
        constexpr int Columns = 50;
        constexpr int Rows = 40;

        Provide("assets/land", "{type: TerrainData, size: [400, 400], heights: [[0, 0, 1], [0, 1, 0], [1, 0, 0]]}");
        Load(R"(objects:
- {name: Land, components: {Terrain: {data: !asset assets/land}, TerrainCollider: {}, NavSurface: {}}}
)");
        for (int box = 0; box < Columns * Rows; ++box) {
            const Ref<Object> object = Object::Create("Box");
            // The boxes stand 8 apart in x and 10 in z. Box 51 is in column 1 and row 1, so it
            // lands at x 8, z 10. The divisor's 1 leaves y at 0, where a 0 would divide by zero.
            const Vec3 place = Vec3(box % Columns, 0, box / Columns) * TownSize / Vec3(Columns, 1, Rows);
            object->SetLocalPose(
                {place, Euler(0, Random().Range(0.0f, 90.0f), 0), {3, Random().Range(4.0f, 20.0f), 3}});
            object->Add<BoxCollider>();
        }
        // The surface was loaded before there were boxes, so it is rebuilt to take them in.
        Find<NavSurface>()->Rebuild();
        RunFrame();
    }

    // The height is 1 everywhere, whatever the terrain does at that place.
    static Vec3 AnyPlace() { return Vec3(Random().Value(), 0, Random().Value()) * TownSize + WorldUp; }

    // The path is thrown away. Asking for one from corner to corner is what gets the mesh built,
    // so that later searches do not pay for it.
    static void BuildWholeMesh()
    {
        NavPath path;
        Navigation::FindPath({4, 0, 4}, {TownSize - 4, 0, TownSize - 4}, path);
    }
};

/// Every other ray looks for the ground from high above, and the rest run level through the town.
void Raycast(benchmark::State& state)
{
    BoxTown town(state);
    bool isDownward = false;
    for (auto _ : state) {
        isDownward = !isDownward;
        // AnyPlace is already 1 up, so downward rays start at 1,001 and level ones at 2.
        const Vec3 origin = BoxTown::AnyPlace() + WorldUp * (isDownward ? 1000.0f : 1.0f);
        benchmark::DoNotOptimize(Physics::Raycast(origin, isDownward ? -WorldUp : Flat(Random().OnUnitSphere())));
    }
}
BENCHMARK(Raycast);

// Searches from a new random place on each pass, on a mesh that is already built.
void NearestNavPoint(benchmark::State& state)
{
    BoxTown town(state);
    BoxTown::BuildWholeMesh();
    for (auto _ : state)
        benchmark::DoNotOptimize(Navigation::NearestPoint(BoxTown::AnyPlace(), 2));
}
BENCHMARK(NearestNavPoint);

// Rebuild alone is not the whole cost: the path search after it belongs to the timing too.
void WholeNavMesh(benchmark::State& state)
{
    BoxTown town(state);
    for (auto _ : state) {
        Find<NavSurface>()->Rebuild();
        BoxTown::BuildWholeMesh();
    }
}
BENCHMARK(WholeNavMesh)->Unit(benchmark::kMillisecond);

/// With 50 crates that have come to rest.
void IdlePhysicsStep(benchmark::State& state)
{
    BoxTown town(state);
    for (int crate = 0; crate < 50; ++crate) {
        const Ref<Object> object = Object::Create("Crate");
        // The row runs from x 4 to x 396, midway between the columns and the first two rows of
        // boxes.
        object->SetPosition({4 + 8 * crate, 2, 5});
        object->Add<BoxCollider>();
        object->Add<RigidBody>();
    }
    // Gives the crates time to fall and settle, so that the loop does not measure their landing.
    town.RunSeconds(10);
    for (auto _ : state)
        town.RunFrame();
}
BENCHMARK(IdlePhysicsStep);

// Keeps the agents walking: one that has no path gets a new goal around where it stands. Choosing
// goals and asking for paths is part of the measured frame.
void WalkingAgents(benchmark::State& state)
{
    constexpr float Roaming = 30;

    BoxTown town(state);
    BoxTown::BuildWholeMesh();
    std::vector<Ref<NavAgent>> agents(state.range(0));
    for (Ref<NavAgent>& agent : agents) {
        const Ref<Object> object = Object::Create("Agent");
        object->SetPosition(BoxTown::AnyPlace());
        object->Add<CapsuleCollider>();
        agent = object->Add<NavAgent>();
    }
    for (auto _ : state) {
        for (const Ref<NavAgent>& agent : agents) {
            if (!agent->HasPath())
                agent->SetDestination(agent->Owner().Position() + Flat(Random().InsideUnitSphere()) * Roaming);
        }
        town.RunFrame(ToMicroseconds(1.0 / 30));
    }
}
BENCHMARK(WalkingAgents)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A frame of 1/30 s of the city's rain, 700 drops a second, in the middle of the town: /1 ends each drop on the first
/// box or ground in its way, /0 lets it fall through.
void FallingRain(benchmark::State& state)
{
    BoxTown town(state);
    const Ref<Object> rain = Object::Create("Rain");
    rain->SetLocalPose({{TownSize / 2, 9, TownSize / 2}, Euler(180, 0, 0)});
    ParticleSystem& drops = *rain->Add<ParticleSystem>();
    drops.loop = true;
    drops.rate = 700;
    drops.area = {26, 4, 26};
    drops.spread = 1;
    drops.speed = 20;
    // At a speed of 20 a drop covers 16 in this time, enough to pass height 0 from its start at
    // about 9.
    drops.lifetime = 0.8f;
    drops.streak = 0.8f;
    drops.endOn = state.range(0) ? LayerMask::Everything() : LayerMask();
    drops.Play();
    // Longer than a drop lives, so with /0 the number in the air has levelled off at about 560,
    // which is 700 times 0.8.
    town.RunSeconds(1);
    for (auto _ : state)
        town.RunFrame(ToMicroseconds(1.0 / 30));
}
BENCHMARK(FallingRain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvath
