#pragma once

#include <map>
#include <random>
#include <span>
#include <string_view>

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace Quorvath::Soak {

/// Plays without a plan. Besides pressing things, he is now and then put where something can happen to him.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, bool changesScenes) : random_(seed), changesScenes_(changesScenes) {}

    /// Feeds the input for one frame.
    void Play();
    /// One step toward standing in the plaza with no menu open. Says whether he is there.
    static bool Settle();
    /// How he has spent his time, to show that chance has not left him stuck.
    std::string Summary() const;

private:
    void Act();
    void Move();
    void Press(std::span<const std::string_view> keys, std::span<const std::string_view> padButtons);
    void Click();
    void Kill();
    template <class Kind>
    void Visit();

    int Below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    float Signed() { return static_cast<float>(Below(201) - 100) / 100; }

    /// Not the game's generator, whose draws he must leave alone.
    std::mt19937_64 random_;
    bool changesScenes_;
    InputDevice device_ = InputDevice::Keyboard;
    std::string_view held_;
    int framesToWait_ = 0;
    std::map<std::string_view, int> framesSpent_;
};

}  // namespace Quorvath::Soak
