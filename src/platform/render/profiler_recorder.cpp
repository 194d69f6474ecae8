/*
 * Looks up the engine's time for a marker by its name. Starting a recorder asks the engine to
 * profile; the recorder itself holds only a name and a flag, and each query measures afresh.
 */
#include "platform/render/profiler_recorder.h"

#include <optional>

#include "platform/reflect/reflect.h"
#include "platform/scene/engine.h"

namespace Quorvath {
namespace {

std::optional<std::int64_t> Measure(std::string_view marker)
{
    const Engine& engine = Engine::Current();
    if (marker == ProfilerMarkers::Physics)
        return engine.TimeOf(Pass::Physics).services;
    if (marker == ProfilerMarkers::PhysicsScripts)
        return engine.TimeOf(Pass::Physics).components;
    if (marker == ProfilerMarkers::FrameScripts)
        return engine.TimeOf(Pass::Frame).components;
    if (marker == ProfilerMarkers::LateFrameScripts)
        return engine.TimeOf(Pass::LateFrame).components;
    // Nothing, and not 0, so that IsValid can tell an unknown marker from one that took no time.
    return std::nullopt;
}

}  // namespace

REFLECT_ENUM(ProfilerCategory, Internal);
REFLECT(ProfilerRecorder, FIELDS(marker, isRunning));

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory /*category*/, std::string_view marker)
{
    Engine::Current().Profile();
    return {std::string(marker), true};
}

bool ProfilerRecorder::IsValid() const
{
    // Does not depend on whether the recorder is running.
    return Measure(marker).has_value();
}

std::int64_t ProfilerRecorder::CurrentValue() const
{
    return isRunning ? Measure(marker).value_or(0) : 0;
}

}  // namespace Quorvath
