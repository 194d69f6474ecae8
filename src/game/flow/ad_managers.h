#pragma once

#include "platform/scene/callbacks.h"
#include "platform/scene/component.h"

namespace Quorvath {

class AmmoPouch;
class Image;

/// Starts the advertising, and shows one banner in the main menu.
class BannerAdManager : public Component {
public:
    /// It has been shown, and will not be again.
    bool isBannerAdVisible = false;

    void ShowBannerAd();
    void TempHideBannerAd();
    void OnInitialized();
    void OnBannerClicked() { TempHideBannerAd(); }

    void OnCreate() override;
    void OnStart() override;
};

/// Takes the menu's banner away when another scene starts.
class HideBannerAd : public Component {
public:
    void OnStart() override;
};

/// The button that gives ammunition for watching a video. It is green while there is one to watch.
class RewardedAdManager : public Component {
public:
    Ref<Image> rewardedButtonImage;
    Ref<AmmoPouch> playerAmmoManager;
    bool isButtonGreen = false;
    bool isButtonRed = false;
    /// Fired once the ammunition of a video watched to its end has been added.
    Callbacks<> onRewarded;

    void ShowRewardedAd();
    void CompleteMethod(bool completed);

    void OnFrame() override;
};

}  // namespace Quorvath
