/*
 * Runs a menu banner and a rewarded video button on top of the shared advertising service. The
 * banner side subscribes in two steps: start registers for the initialized event, and that handler
 * registers for clicks. The button side polls availability each frame, and adds ammunition from
 * the callback that ends the video.
 */
#include "game/flow/ad_managers.h"

#include "game/conventions.h"
#include "platform/content/scenes.h"
#include "platform/kits/ads/advertising.h"
#include "platform/kits/character/weapons/ammo_pouch.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/image.h"

namespace Quorvath {
namespace {

constexpr float FirstBannerTry = 3;
constexpr float BannerTryPeriod = 2;
constexpr AmmoStock Rewards[] = {{.id = 14, .amount = 32}, {.id = 13, .amount = 75}};

}  // namespace

REFLECT(BannerAdManager, FIELDS(isBannerAdVisible),
        OPERATIONS(ShowBannerAd, TempHideBannerAd, OnInitialized, OnBannerClicked));
REFLECT(HideBannerAd);
REFLECT(RewardedAdManager, FIELDS(rewardedButtonImage, playerAmmoManager, isButtonGreen, isButtonRed, onRewarded),
        OPERATIONS(ShowRewardedAd, CompleteMethod));

void BannerAdManager::OnCreate()
{
    Advertising::Get().Initialize();
}

void BannerAdManager::OnStart()
{
    // Tries come at 3, 5, 7 seconds and so on; once the banner has been shown, they return at the
    // first check.
    CallRepeatedly("ShowBannerAd", FirstBannerTry, BannerTryPeriod);
    Advertising::Get().initialized.Add(this, &BannerAdManager::OnInitialized);
}

void BannerAdManager::OnInitialized()
{
    Advertising::Get().bannerClicked.Add(this, &BannerAdManager::OnBannerClicked);
}

void BannerAdManager::ShowBannerAd()
{
    if (isBannerAdVisible || Scenes::Get().ActiveName() != "MyMenu")
        return;
    Advertising::Get().ShowBanner(BannerPosition::Bottom, BannerSize::Adaptive);
    isBannerAdVisible = true;
}

void BannerAdManager::TempHideBannerAd()
{
    // The visible flag stays set, or the next repeated try would bring the banner back.
    Advertising::Get().HideBanner();
}

void HideBannerAd::OnStart()
{
    Advertising::Get().HideBanner();
}

void RewardedAdManager::OnFrame()
{
    const bool isAvailable = Advertising::Get().IsRewardedVideoAvailable();
    // Paints only on a change. Both flags start false, so the first frame paints whichever colour
    // applies.
    if (isAvailable ? isButtonGreen : isButtonRed)
        return;
    rewardedButtonImage->color = isAvailable ? Colors::Green : Colors::Red;
    isButtonGreen = isAvailable;
    isButtonRed = !isAvailable;
}

void RewardedAdManager::ShowRewardedAd()
{
    Advertising::Get().ShowRewardedVideo(*this, [this](bool completed) { CompleteMethod(completed); });
}

void RewardedAdManager::CompleteMethod(bool completed)
{
    if (!completed)
        return;
    for (const AmmoStock& reward : Rewards)
        playerAmmoManager->AddAmmo(reward.id, reward.amount);
    Time::SetTargetFrameRate(GameFrameRate);
    onRewarded.Fire();
}

}  // namespace Quorvath
