#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class BakeResults;
class MeshBaker;
class SkinnedMeshCombiner;

/// Merges a traffic vehicle into one mesh and hands that to the culling. The vehicle's name decides its turn at the
/// shared baker, so that no frame bakes two.
class CombineVehicleToSkinnedMesh : public Component {
public:
    Ref<MeshBaker> baker;
    Ref<Object> busCharacters;
    Ref<BakeResults> taxiAIBakeResults;
    Ref<BakeResults> suvAIBakeResults;
    Ref<BakeResults> vanAIBakeResults;
    Ref<BakeResults> officeCarAIBakeResults;
    Ref<BakeResults> truckAIBakeResults;
    Ref<BakeResults> cityBusAIBakeResults;

    void GetMeshesAndCombine();
    void CombineTaxi2() { Combine(taxiAIBakeResults); }
    void CombineTaxi3() { Combine(taxiAIBakeResults); }
    void CombineSUV1() { Combine(suvAIBakeResults, Parts::All); }
    void CombineSUV2() { Combine(suvAIBakeResults, Parts::All); }
    void CombineVan1() { Combine(vanAIBakeResults); }
    void CombineVan2() { Combine(vanAIBakeResults); }
    void CombineTruck() { Combine(truckAIBakeResults); }
    /// Also takes the passengers aboard.
    void CombineBus();
    void CombineOfficeCar() { Combine(officeCarAIBakeResults); }

    void OnStart() override;

private:
    enum class Parts { Rigid, All };

    void Combine(Ref<BakeResults> results, Parts parts = Parts::Rigid);
};

/// Bakes a flock of pigeons into one mesh, with bounds that hold all of its flight.
class PigeonsCombine : public Component {
public:
    Ref<MeshBaker> baker;

    void PigeonsInstantiating();
    void ChangeExtentBounds();

    void OnStart() override;
};

/// Merges a flock of pigeons into one mesh for each material.
class RuntimeSkinnedMeshCombine : public Component {
public:
    Ref<SkinnedMeshCombiner> someSMeshCombiner;

    void CombineThePigeons();

    void OnStart() override;
};

}  // namespace Quorvath
