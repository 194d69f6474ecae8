#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Quorvath::Desktop {

enum class NetworkMode { System, Online, Offline };

struct HostOptions {
    std::string contentFolder;
    std::string dataFolder;
    std::uint64_t seed = 0;
    NetworkMode network = NetworkMode::System;
};

/// An option that the game cannot start with: a folder that is not there, or that cannot hold the saves.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game in a window until it quits. Whatever keeps it from starting is thrown as a sentence for the player:
/// a `BadOption`, or a `Content::Error` for a mistake anywhere in the content, both before the window opens.
void Play(const HostOptions& options);

}  // namespace Quorvath::Desktop
