#pragma once

#include <string>

#include "spawner/actions/material_spawn_action.h"

namespace Quorvath {

/// Materialises and dissolves an object through a dissolve amount on its materials, 0 whole to 1 gone.
class SpawnAction_Dissolver : public MaterialSpawnAction {
public:
    std::string _dissolveKeyword = "_DissolveAmount";
    float _materializeLength = 2;
    /// Scaled seconds before a dissolve begins to eat the surface.
    float _dissolveDelay = 0;
    float _dissolveLength = 2;

    void SetDissolveKeyword(std::string keyword) { _dissolveKeyword = std::move(keyword); }
    const std::string& GetDissolveKeyword() const { return _dissolveKeyword; }
    void SetMaterializeLength(float length) { _materializeLength = length; }
    float GetMaterializeLength() const { return _materializeLength; }
    void SetDissolveLength(float length) { _dissolveLength = length; }
    float GetDissolveLength() const { return _dissolveLength; }

    void OnCreate() override;

    void PerformSpawnAction() override;
    void PerformDespawnAction() override;
    float GetSpawnActionDuration() override { return _materializeLength; }
    float GetDespawnActionDuration() override { return _dissolveLength; }
};

}  // namespace Quorvath
