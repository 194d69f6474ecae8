#pragma once

#include <string>

#include "spawner/actions/animated_materials.h"
#include "spawner/actions/base_spawn_action.h"

namespace Quorvath {

/// Fades an object in and out through the alpha of one colour of its materials. It starts hidden.
class SpawnAction_Fader : public BaseSpawnAction {
public:
    std::string _texColorName = "_Color";
    float _fadeInLength = 2;
    float _fadeOutLength = 2;

    void SetTexColorName(std::string name) { _texColorName = std::move(name); }
    const std::string& GetTexColorName() const { return _texColorName; }
    void SetFadeInLength(float length) { _fadeInLength = length; }
    float GetFadeInLength() const { return _fadeInLength; }
    void SetFadeOutLength(float length) { _fadeOutLength = length; }
    float GetFadeOutLength() const { return _fadeOutLength; }

    void OnCreate() override;
    void OnDestroy() override;

    void PerformSpawnAction() override;
    void PerformDespawnAction() override;
    /// Returns the materials to their look at creation, then tells the listeners.
    void SpawnActionComplete() override;
    void FinalSpawnState() override;
    void FinalDespawnState() override {}
    float GetSpawnActionDuration() override { return _fadeInLength; }
    float GetDespawnActionDuration() override { return _fadeOutLength; }

    const AnimatedMaterials& Materials() const { return _materials; }

private:
    AnimatedMaterials _materials;

    void SwitchToTransparent() const;
};

}  // namespace Quorvath
