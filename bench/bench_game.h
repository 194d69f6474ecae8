#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/files.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// A launched game for one benchmark. An error in the log voids the measurement.
class BenchGame {
public:
    explicit BenchGame(benchmark::State& state);
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    ~BenchGame();

    /// Supplies a template, asset or scene in place of the content's file.
    void Provide(const std::string& path, std::string_view yaml);
    /// Loads a scene given as its YAML, `objects:` included.
    void Load(std::string_view scene);

    void RunFrame(Microseconds length = Time::PhysicsStepLength) { engine_->RunFrame(length); }
    void RunSeconds(double seconds);

private:
    TemporaryFolder dataFolder_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Quorvath
