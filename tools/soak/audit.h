#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Quorvath::Soak {

/// The world spawner's live instances, by category, and their sum under "all".
std::map<std::string, int> Population();
/// Says where a spawner's counts differ from the instances it has alive; empty when they agree, or there is none.
std::string FindMiscount();
/// Holds the city at a peaceful, dry noon of the day on which it was first kept, with the player whole.
class Calm {
public:
    void Keep();

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};
/// A hash of what the run has come to: every active component's name and place, the spawners' counts, the clock, the
/// chance pool and the files that the game has saved below `dataFolder`.
std::uint64_t StateDigest(const std::string& dataFolder);

}  // namespace Quorvath::Soak
