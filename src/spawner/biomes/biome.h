#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvath {

/// Anything that can tell whether a point lies in it.
class IBiome {
public:
    virtual ~IBiome() = default;
    virtual bool IsInBiome(Vec3 spawnPos) = 0;
};

/// A named region of the world; the spawner picks the spawn lists of the biomes that hold its point.
class Biome : public Component, public IBiome {
public:
    std::string _biomeName;

    const std::string& BiomeName() const { return _biomeName; }
    void SetBiomeName(std::string biomeName) { _biomeName = std::move(biomeName); }

    virtual void Initialize() {}
    bool IsInBiome(Vec3 /*spawnPos*/) override { return false; }
};

}  // namespace Quorvath
