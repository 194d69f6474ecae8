#include "game/wanted/wanted_system.h"

#include <algorithm>
#include <array>

#include "platform/kits/values/shared_values.h"
#include "platform/reflect/reflect.h"
#include "spawner/clock/eldrith_game_time.h"

namespace Quorvath {

REFLECT(WantedSystem, FIELDS(deaths, oneStar, twoStar, threeStar, fourStar, fiveStar, gameTimer, _eldrithGameTime,
                             gameHour, oneStarActive, twoStarActive, threeStarActive, fourStarActive, fiveStarActive));
REFLECT(WantedLevelCondition, FIELDS(wantedLevel, conditionMet));
REFLECT(WantedLevelManager, FIELDS(maxWantedLevel, wantedLevelConditions), OPERATIONS(IsWantedLevelActive));

namespace {

/// The kills at which each star lights; a star goes out again once the count falls below its own.
constexpr std::array<int, 5> StarThresholds = {1, 3, 6, 10, 15};

}  // namespace

void WantedSystem::OnCreate()
{
    _eldrithGameTime = gameTimer->Get<EldrithGameTime>();
}

void WantedSystem::OnFrame()
{
    LightStar(1, oneStar, oneStarActive);
    PutOutStar(1, oneStar, oneStarActive);
    LightStar(2, twoStar, twoStarActive);
    PutOutStar(2, twoStar, twoStarActive);
    LightStar(3, threeStar, threeStarActive);
    PutOutStar(3, threeStar, threeStarActive);
    LightStar(4, fourStar, fourStarActive);
    PutOutStar(4, fourStar, fourStarActive);
    LightStar(5, fiveStar, fiveStarActive);
    PutOutStar(5, fiveStar, fiveStarActive);
}

// At or above the threshold, not only at it: two kills in one frame must not skip a star.
void WantedSystem::LightStar(int star, Ref<Object>& object, bool& active)
{
    if (active || deaths->value < Slot(StarThresholds, star))
        return;
    object->SetActive(true);
    _eldrithGameTime->SetHour(gameHour + static_cast<float>(star));
    active = true;
}

void WantedSystem::PutOutStar(int star, Ref<Object>& object, bool& active)
{
    if (!active || deaths->value > Slot(StarThresholds, star) - 1)
        return;
    object->SetActive(false);
    active = false;
    if (star == 1)
        _eldrithGameTime->SetHour(0);
}

bool WantedLevelManager::IsWantedLevelActive(int wantedLevel) const
{
    return std::ranges::any_of(wantedLevelConditions, [wantedLevel](const WantedLevelCondition& condition) {
        return condition.wantedLevel == wantedLevel;
    });
}

}  // namespace Quorvath
