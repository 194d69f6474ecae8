/*
 * Merges the renderers of traffic vehicles and of pigeon flocks into combined meshes, on timers
 * that run from each component's start. Vehicles share one baker, so each picks its delay by its
 * own name, and Combine fills the baker, applies it, takes the result and empties it for the next.
 * The names given to CallLater match the operations listed for reflection, so a rename has to be
 * made in both places.
 */
#include "game/rendering/mesh_combining.h"

#include "game/rendering/frustum_culling.h"
#include "game/tags.h"
#include "platform/kits/baking/merging.h"
#include "platform/kits/baking/mesh_baker.h"
#include "platform/kits/baking/skinned_mesh_combiner.h"
#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"

namespace Quorvath {
namespace {

constexpr float VehicleSettlingTime = 2;
constexpr std::string_view FirstVehicle = "Taxi (Clone 1)";

struct Turn {
    std::string_view vehicle;
    std::string_view operation;
    /// Seconds after the first vehicle.
    float delay;
};

// Turns are half a second apart, and the delays add to the settling time: the bus combines 2 + 4 =
// 6 seconds after its start. This keeps bakes apart as long as the vehicles start together.
constexpr Turn Turns[] = {
    {"Taxi (Clone 2)", "CombineTaxi2", 0.5f},
    {"Taxi (Clone 3)", "CombineTaxi3", 1},
    {"SUV (Clone 1)", "CombineSUV1", 1.5f},
    {"SUV (Clone 2)", "CombineSUV1", 2},
    {"Van (Clone 1)", "CombineVan1", 2.5f},
    {"Van (Clone 2)", "CombineVan2", 3},
    {"Oil Tank Truck (Clone 1)", "CombineTruck", 3.5f},
    {"City Bus Final (Clone 1)", "CombineBus", 4},
    {"Office Car (Clone 1)", "CombineOfficeCar", 4.5f},
};

constexpr float FlockSettlingTime = 5;
constexpr float FlockBoundsTime = 8;
constexpr Bounds FlockBounds{{157, 28, -1788}, {500, 44, 260}};

/// Inactive ones too, since a vehicle may be back in its pool when its turn comes.
template <class Kind>
std::vector<Ref<Object>> ObjectsWith(const Object& root)
{
    std::vector<Ref<Object>> objects;
    for (const Ref<Kind>& renderer : root.GetAllInChildren<Kind>(Inactive::Include))
        objects.emplace_back(renderer->Owner());
    return objects;
}

}  // namespace

REFLECT(CombineVehicleToSkinnedMesh,
        FIELDS(baker, busCharacters, taxiAIBakeResults, suvAIBakeResults, vanAIBakeResults, officeCarAIBakeResults,
               truckAIBakeResults, cityBusAIBakeResults),
        OPERATIONS(GetMeshesAndCombine, CombineTaxi2, CombineTaxi3, CombineSUV1, CombineSUV2, CombineVan1, CombineVan2,
                   CombineTruck, CombineBus, CombineOfficeCar));
REFLECT(PigeonsCombine, FIELDS(baker), OPERATIONS(PigeonsInstantiating, ChangeExtentBounds));
REFLECT(RuntimeSkinnedMeshCombine, FIELDS(someSMeshCombiner), OPERATIONS(CombineThePigeons));

void CombineVehicleToSkinnedMesh::OnStart()
{
    baker = FindByTag(Tag::VehicleBaker)->Get<MeshBaker>();
    CallLater("GetMeshesAndCombine", VehicleSettlingTime);
    busCharacters = FindByTag(Tag::BusCharacters);
}

void CombineVehicleToSkinnedMesh::GetMeshesAndCombine()
{
    // The first vehicle has no entry in Turns and combines at once. Names are compared whole, so a
    // vehicle with any other name is never combined.
    if (Owner().Name() == FirstVehicle)
        Combine(taxiAIBakeResults);
    for (const Turn& turn : Turns)
        if (Owner().Name() == turn.vehicle)
            CallLater(turn.operation, turn.delay);
}

void CombineVehicleToSkinnedMesh::CombineBus()
{
    Combine(cityBusAIBakeResults);
    // The passengers join after the merge, so that their renderers are not gathered along with
    // those of the bus. Their position and rotation then go back to the pose's defaults, while
    // their scale is kept.
    busCharacters->SetParent(Owner());
    busCharacters->SetLocalPose({.scale = busCharacters->LocalScale()});
}

void CombineVehicleToSkinnedMesh::Combine(Ref<BakeResults> results, Parts parts)
{
    baker->textureBakeResults = results;
    baker->parentSceneObject = Owner();
    baker->AddObjects(parts == Parts::All ? ObjectsWith<Renderer>(Owner()) : ObjectsWith<MeshRenderer>(Owner()));
    baker->Apply();

    // Has to be read before the combiner is reset below, since the reset drops the reference.
    const Ref<SkinnedMeshRenderer> combined = baker->combiner.targetRenderer;
    // The pivot moves first because BuildEdges places the probes around the object's position, and
    // the bounds are centred on that same point.
    MovePivot(combined->Owner(), Owner().Position());
    combined->localBounds.center = {};
    combined->castShadows = false;
    combined->Owner().Add<FrustumCullingSpace::FrustumCullingObject>()->BuildEdges();

    // Nothing of this vehicle may stay in the shared baker, or the next turn would start from its
    // parent, combiner and bake results.
    baker->parentSceneObject = {};
    baker->combiner = {};
    baker->textureBakeResults = {};
}

void PigeonsCombine::OnStart()
{
    CallLater("PigeonsInstantiating", FlockSettlingTime);
    CallLater("ChangeExtentBounds", FlockBoundsTime);
}

void PigeonsCombine::PigeonsInstantiating()
{
    baker->AddObjects(ObjectsWith<SkinnedMeshRenderer>(Owner()));
    baker->Apply();
}

void PigeonsCombine::ChangeExtentBounds()
{
    // Needs the renderer that PigeonsInstantiating has made, which is why its timer runs three
    // seconds longer.
    SkinnedMeshRenderer& flock = *baker->combiner.targetRenderer;
    flock.localBounds = FlockBounds;
    flock.receiveShadows = false;
}

void RuntimeSkinnedMeshCombine::OnStart()
{
    someSMeshCombiner->mergeMethod = SkinnedMeshCombiner::MergeMethod::OneMeshPerMaterial;
    someSMeshCombiner->allowDifferentRootBones = true;
    someSMeshCombiner->autoRootBone = true;
    someSMeshCombiner->mergeName = "Pigeons";
    CallLater("CombineThePigeons", FlockSettlingTime);
}

void RuntimeSkinnedMeshCombine::CombineThePigeons()
{
    someSMeshCombiner->Combine();
}

}  // namespace Quorvath
