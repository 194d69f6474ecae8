#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvath {

enum class ProfilerCategory { Internal };

/// The stretches of a frame that can be recorded.
namespace ProfilerMarkers {
inline constexpr std::string_view Physics = "Physics";
inline constexpr std::string_view FrameScripts = "Frame scripts";
inline constexpr std::string_view LateFrameScripts = "Late frame scripts";
inline constexpr std::string_view PhysicsScripts = "Physics scripts";
}  // namespace ProfilerMarkers

/// Measures one marker. It is not valid when it has none, or one that the engine does not know.
struct ProfilerRecorder {
    std::string marker;
    bool isRunning = false;

    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view marker);
    void Dispose() { *this = {}; }

    bool IsValid() const;
    /// Nanoseconds in the last whole frame; 0 unless it is valid and running.
    std::int64_t CurrentValue() const;
};

}  // namespace Quorvath
