#pragma once

#include <map>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace Quorvath::Soak {

/// Plays without a plan. Besides pressing things, he is now and then put where something can happen to him.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, bool changesScenes) : random_(seed), changesScenes_(changesScenes) {}

    /// Feeds the input for one frame.
    void Play();
    /// Back to the main menu, from which his next frames start a new game.
    static void LeaveTheCity();
    /// One step toward standing in the plaza with no menu open. Says whether he is there, and has stayed since the last
    /// step.
    bool Settle();
    /// Counts what he is doing now; Play and Settle call it.
    void Notice();
    /// How he has spent his time and how often each thing has happened to him, to show that chance has not left him
    /// stuck.
    std::string Summary() const;
    /// The things that a round should bring that have not happened yet.
    std::vector<std::string_view> Missed() const;

private:
    void Act();
    void Move();
    void Press(std::span<const std::string_view> keys, std::span<const std::string_view> padButtons);
    void Click();
    void Kill();
    void VisitAFight();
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
    /// How often he has come to each way of spending time, and how often each act has done what it is for.
    std::map<std::string_view, int> happened_;
    std::string_view doing_;
    /// He starts in the main menu.
    int scene_ = 0;
    bool travels_ = false;
};

}  // namespace Quorvath::Soak
