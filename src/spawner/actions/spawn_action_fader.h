#pragma once

#include <string>

#include "spawner/actions/material_spawn_action.h"

namespace Quorvath {

/// Fades an object in and out through the alpha of one colour of its materials. It starts hidden.
class SpawnAction_Fader : public MaterialSpawnAction {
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

    void PerformSpawnAction() override;
    void PerformDespawnAction() override;
    float GetSpawnActionDuration() override { return _fadeInLength; }
    float GetDespawnActionDuration() override { return _fadeOutLength; }

private:
    void SwitchToTransparent() const;
};

}  // namespace Quorvath
