/*
 * Plays the game with random input and, now and then, with direct calls that move the hero or do
 * damage. Play takes one frame at a time: it notes the current activity, sits out a random wait,
 * then releases the held button, starts a game from scene 0, or lets Act draw the next deed.
 * Notice turns changes of activity into counts, which Summary prints and Missed checks against
 * Activities. Settle, called repeatedly, brings him back to one known spot.
 */
#include "soak/random_player.h"

#include "enemy_spawner/refiller.h"
#include "game/conventions.h"
#include "game/flow/pause_menu_manager.h"
#include "platform/content/scenes.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/character/actions/action_trigger.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/network/network.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "save/player/easy_lock.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/waves/wave_spawner.h"
#include "world/travel/easy_travel.h"

namespace Quorvath::Soak {
namespace {

// A name listed twice is drawn twice as often: Mouse0 comes up in 2 of 14 draws, Space in 1.
constexpr std::string_view PlayKeys[] = {"Mouse0", "Mouse0", "Mouse1", "Space", "LeftShift", "Q", "R",
                                         "H",      "Tab",    "X",      "E",     "E",         "C", "F"};
constexpr std::string_view PlayButtons[] = {"RT", "RT", "LT", "X", "RB", "LB", "RightStickClick", "A", "A", "Y"};
constexpr std::string_view MenuKeys[] = {"Escape",    "Escape",     "Backspace", "G",       "I",
                                         "P",         "Q",          "E",         "UpArrow", "DownArrow",
                                         "DownArrow", "RightArrow", "Return",    "Return",  "Delete"};
constexpr std::string_view MenuButtons[] = {"Start", "Back",     "B",          "B",          "A",           "A",
                                            "RB",    "D-Pad Up", "D-Pad Down", "D-Pad Down", "D-Pad Right", "X"};
constexpr Vec3 Plaza{-40, 0.1f, 22};

/// Empty while a travel hides him, and in the main menu.
Ref<PlayerController> Hero()
{
    return Find<PlayerController>();
}

// The first match wins, so a menu that stops time counts as halted, not as in menus. The strings
// are also keys of happened_, entries of Activities and what Act compares with, so a rename must
// reach all of these.
std::string_view Doing()
{
    const Ref<PlayerController> hero = Hero();
    if (!hero)
        return "away";
    if (hero->IsDead())
        return "dead";
    if (Time::Scale() != 1)
        return "halted";
    // Whatever takes the screen hides the touch controls.
    if (!FindByPath("/HUD/Touch")->IsActiveSelf())
        return "in menus";
    return hero->Owner().Get<CarDriver>()->IsDriving() ? "driving" : "on foot";
}

bool IsOnFootAndFree()
{
    return Doing() == "on foot";
}

/// Chance alone would end the game, or leave the city, every few minutes.
void BarTheExits()
{
    for (const std::string_view path : {"/Rules/Pause/Window/Panel/Main Menu", "/Menus/Settings/Quit/Panel/Accept"})
        FindByPath(path)->Get<Button>()->interactable = false;
}

/// What a round of play should bring, all of it; the ways of spending time count when he comes to them, fighting when
/// someone falls to him.
constexpr std::string_view Activities[] = {"on foot",    "fighting", "driving", "in menus",     "halted",
                                           "travelling", "dead",     "offline", "scene changes"};

}  // namespace

void RandomPlayer::Notice()
{
    const std::string_view doing = Doing();
    // exchange stores the new value and returns the old one, so only a change counts: ten frames
    // on foot add one.
    if (doing != std::exchange(doing_, doing))
        ++happened_[doing];
    const bool travels = vEasyTravel::instance && vEasyTravel::instance->IsTravelling();
    if (travels && !travels_)
        ++happened_["travelling"];
    travels_ = travels;
    // Only a return to scene 0 counts. Since scene_ starts at 0, the launch adds nothing.
    if (const int scene = Scenes::Get().ActiveIndex(); scene != std::exchange(scene_, scene) && scene == 0)
        ++happened_["scene changes"];
}

void RandomPlayer::Play()
{
    Notice();
    ++framesSpent_[doing_];
    // A wait of n skips n frames, so steps lie 1 to 8 frames apart, and a pressed button stays
    // down that long.
    if (framesToWait_-- > 0)
        return;
    if (!held_.empty()) {
        // The release takes a step of its own, so Act runs only with held_ empty. That lets Act
        // change device_ without leaving a button down on the old one.
        Input::Feed(device_, std::exchange(held_, {}), 0);
    } else if (Scenes::Get().ActiveIndex() == 0) {
        static_cast<void>(EventSystem::Click(*FindByPath("/Menu/Panel/Play")));
    } else {
        BarTheExits();
        Act();
    }
    framesToWait_ = Below(8);
}

void RandomPlayer::LeaveTheCity()
{
    if (const Ref<PauseMenuManager> pause = Find<PauseMenuManager>())
        pause->LoadMainMenu();
}

std::string RandomPlayer::Summary() const
{
    std::string summary = "seconds";
    for (const auto& [doing, frames] : framesSpent_)
        summary += fmt::format(" {}: {}", doing, frames / GameFrameRate);
    summary += "\ntimes";
    for (const std::string_view activity : Activities) {
        const auto found = happened_.find(activity);
        summary += fmt::format(" {}: {}", activity, found == happened_.end() ? 0 : found->second);
    }
    return summary;
}

std::vector<std::string_view> RandomPlayer::Missed() const
{
    std::vector<std::string_view> missed;
    // Without changesScenes_, Act does not leave the city, so missing scene changes are no miss.
    for (const std::string_view activity : Activities)
        if (!happened_.contains(activity) && (changesScenes_ || activity != "scene changes"))
            missed.push_back(activity);
    return missed;
}

void RandomPlayer::Act()
{
    // About four acts a second, so the last of these comes every twenty minutes or so.
    const int draw = Below(5000);
    // The next act restores the network. An outage takes 5 draws of 5000, one act in a thousand,
    // and as these are also below 1200, he walks through it.
    Network::Get().SetReachable(draw >= 5);
    if (draw < 5)
        ++happened_["offline"];
    if (draw < 1200) {
        Move();
    } else if (draw < 3600 && (IsOnFootAndFree() || Below(6) == 0)) {
        Press(PlayKeys, PlayButtons);
    } else if (draw < 4800) {
        // Draws from 1200 up that were refused a play button land here too. With a menu open
        // nearly all of them work the menu, one in five by touch; on foot or driving, only one in
        // twenty does, so that menus do not crowd out play.
        if ((!IsOnFootAndFree() && Doing() != "driving") || Below(20) == 0)
            Below(5) == 0 ? Click() : Press(MenuKeys, MenuButtons);
    } else if (draw < 4830) {
        // Axes fed by Move are not in held_, so they have to be let go before device_ changes.
        Input::FeedReleaseAll(device_);
        device_ = static_cast<InputDevice>(Below(3));
    } else if (!IsOnFootAndFree()) {
        // The acts below use Hero() without checking it, which relies on this test having found
        // him.
        return;
    } else if (draw < 4880) {
        Visit<ActionTrigger>();
    } else if (draw < 4900) {
        Visit<CarSeat>();
    } else if (draw < 4930) {
        Visit<AiController>();
    } else if (draw < 4945) {
        VisitAFight();
    } else if (draw < 4990) {
        Kill();
    } else if (draw < 4995) {
        vEasyTravel::instance->TravelTo(1 + Below(2));
    } else if (draw < 4998) {
        Hero()->TakeDamage({.value = 1000});
    } else if (changesScenes_) {
        LeaveTheCity();
    }
}

void RandomPlayer::Move()
{
    Input::Feed(device_, "Horizontal", Signed());
    // Two times in three he heads straight on at full tilt, so he covers ground.
    Input::Feed(device_, "Vertical", Below(3) == 0 ? Signed() : 1);
    if (device_ == InputDevice::Joystick)
        Input::Feed(device_, "RightAnalogHorizontal", Signed() / 4);
    else
        Input::FeedMotion(device_, "Mouse X", Signed() * 10);
}

void RandomPlayer::Press(std::span<const std::string_view> keys, std::span<const std::string_view> padButtons)
{
    // Mobile takes the pad names as well. Play later releases whatever held_ names.
    const auto names = device_ == InputDevice::Keyboard ? keys : padButtons;
    held_ = names[Below(Count(names))];
    Input::Feed(device_, held_, 1);
}

void RandomPlayer::Click()
{
    // Keeps to the middle: on a screen 1000 wide, x runs from 200 to 800; on one 1000 high, y runs
    // from 50 to 950.
    const Vec2 point = Screen::Get().Size() * (Vec2(0.5f) + Vec2{Signed() * 0.3f, Signed() * 0.45f});
    Input::FeedTouch({0, TouchPhase::Began, point});
    Input::FeedTouch({0, TouchPhase::Ended, point});
}

void RandomPlayer::Kill()
{
    const auto all = FindAll<AiController>();
    if (all.empty())
        return;
    // Half the time whoever stands nearest, as in a fight; else anyone in the city.
    Ref<AiController> victim = all[Below(Count(all))];
    if (Below(2) == 0) {
        const Vec3 here = Hero()->Owner().Position();
        const auto distance = [&](const Ref<AiController>& ai) {
            // The dead rank as farthest, so the nearest living character wins.
            return ai->IsDead() ? Physics::Unlimited : Distance(ai->Owner().Position(), here);
        };
        victim = *std::ranges::min_element(all, std::less(), distance);
    }
    // The random pick may already be dead, so only a change from alive to dead counts as fighting.
    const bool wasAlive = !victim->IsDead();
    victim->TakeDamage({.value = 1000, .sender = Hero()->Owner()});
    if (wasAlive && victim->IsDead())
        ++happened_["fighting"];
}

void RandomPlayer::VisitAFight()
{
    // The guards, the gang and the crew come out only while he is near, which chance alone seldom brings about.
    switch (Below(3)) {
    case 0: Visit<Halvenpike::Refiller>(); break;
    case 1: Visit<SpawnArea>(); break;
    default: Visit<WaveSpawner>(); break;
    }
}

template <class Kind>
void RandomPlayer::Visit()
{
    const auto all = FindAll<Kind>();
    if (all.empty())
        return;
    const Object& sight = all[Below(Count(all))]->Owner();
    const float gap = std::is_same_v<Kind, ActionTrigger> ? 0.3f : 2.2f;
    Hero()->Owner().SetPosition(sight.Position() + sight.Right() * gap + WorldUp * 0.1f);
    if constexpr (std::is_same_v<Kind, ActionTrigger> || std::is_same_v<Kind, CarSeat>) {
        const std::string_view key = std::is_same_v<Kind, CarSeat> ? "F" : "E";
        const std::string_view button = std::is_same_v<Kind, CarSeat> ? "Y" : "A";
        // With one name in each list, Below(1) can only give 0. held_ keeps a view of the literal,
        // so it outlives these locals.
        Press({&key, 1}, {&button, 1});
    }
}

// To be called until it returns true. The step that puts him in the plaza returns false; only a
// later one that finds him still within Reach succeeds.
bool RandomPlayer::Settle()
{
    Notice();
    Network::Get().SetReachable(true);
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Joystick, InputDevice::Mobile})
        Input::FeedReleaseAll(device);
    if (Scenes::Get().ActiveIndex() == 0) {
        static_cast<void>(EventSystem::Click(*FindByPath("/Menu/Panel/Play")));
        return false;
    }
    // A travel under way would take him away again once it ends.
    if (IsOnFootAndFree() && !vEasyTravel::instance->IsTravelling()) {
        constexpr float Reach = 1;
        Object& hero = Hero()->Owner();
        if (Distance(hero.Position(), Plaza) < Reach)
            return true;
        hero.SetPosition(Plaza);
        return false;
    }
    if (const Ref<CarDriver> driver = Find<CarDriver>())
        driver->GetOut();
    // Backing out must lead out of every menu, but for the question whether to discard a note.
    const bool discards = FindByPath("/Menus/Notes/Confirm")->IsActive();
    // Press and release go out in the same step, so held_ is not involved and the next step can
    // press again.
    Input::Feed(InputDevice::Joystick, discards ? "A" : "B", 1);
    Input::Feed(InputDevice::Joystick, discards ? "A" : "B", 0);
    return false;
}

}  // namespace Quorvath::Soak
