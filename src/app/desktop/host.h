#pragma once

#include <cstdint>
#include <string>

namespace Quorvath::Desktop {

enum class NetworkMode { System, Online, Offline };

struct HostOptions {
    std::string contentFolder;
    std::string dataFolder;
    std::uint64_t seed = 0;
    NetworkMode network = NetworkMode::System;
};

/// Plays the game in a window until it quits. Whatever keeps it from starting is thrown as a sentence for the player.
void Play(const HostOptions& options);

}  // namespace Quorvath::Desktop
