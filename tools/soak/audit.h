#pragma once

#include <cstdint>
#include <string>

namespace Quorvath::Soak {

/// How many of the spawner's instances are alive.
int Population();
/// Says where the spawner's counts differ from its live instances; empty when they agree, or there is no spawner.
std::string FindMiscount();
/// Makes it a peaceful noon, as at the start.
void Calm();
/// A hash of every active component's name and place.
std::uint64_t StateDigest();

}  // namespace Quorvath::Soak
