#pragma once

#include <functional>

#include "platform/scene/callbacks.h"

namespace Quorvath {

enum class BannerPosition { Bottom, Top };

/// An adaptive banner is as wide as the screen.
enum class BannerSize { Standard, Adaptive };

/// What the game asks of whoever supplies its advertisements. Nothing here waits for one.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// This launch's provider.
    static Advertising& Get();

    /// Fires `initialized` a moment later, each time that it is called.
    virtual void Initialize() = 0;

    /// The banner stays, across scenes too, until it is hidden.
    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Calls `onComplete` once, with whether the video was watched to its end, unless `owner` is gone by then. When no
    /// video is available that happens at once.
    virtual void ShowRewardedVideo(Entity& owner, std::function<void(bool)> onComplete) = 0;

    Callbacks<> initialized;
    Callbacks<> bannerClicked;
};

}  // namespace Quorvath
