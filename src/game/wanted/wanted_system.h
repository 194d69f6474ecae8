#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class EldrithGameTime;
class IntValue;

/// Lights up to five wanted stars as the kills mount, and moves the spawner's clock to each star's hour, which brings
/// out that hour's pursuers.
class WantedSystem : public Component {
public:
    Ref<IntValue> deaths;
    Ref<Object> oneStar;
    Ref<Object> twoStar;
    Ref<Object> threeStar;
    Ref<Object> fourStar;
    Ref<Object> fiveStar;
    /// Carries the spawner's clock.
    Ref<Object> gameTimer;
    Ref<EldrithGameTime> _eldrithGameTime;
    /// Star N sets the clock to this hour plus N.
    float gameHour = 0;
    bool oneStarActive = false;
    bool twoStarActive = false;
    bool threeStarActive = false;
    bool fourStarActive = false;
    bool fiveStarActive = false;

    void OnCreate() override;
    void OnFrame() override;

private:
    void LightStar(int star, Ref<Object>& object, bool& active);
    void PutOutStar(int star, Ref<Object>& object, bool& active);
};

/// One wanted level that a designer lists.
struct WantedLevelCondition {
    int wantedLevel = 0;
    bool conditionMet = false;
};

/// A designer's list of wanted levels, with one question to ask of it.
class WantedLevelManager : public Component {
public:
    int maxWantedLevel = 5;
    std::vector<WantedLevelCondition> wantedLevelConditions;

    /// Whether the level is listed, met or not.
    bool IsWantedLevelActive(int wantedLevel) const;
};

}  // namespace Quorvath
