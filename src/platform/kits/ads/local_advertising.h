#pragma once

#include <optional>

#include "platform/kits/ads/ad_panels.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// A provider that shows panels of its own and contacts nobody. Like a real one, it has nothing new to show while the
/// device is offline. A full-screen panel takes all input, runs in real time and closes by itself.
class LocalAdvertising : public Advertising, public Service {
public:
    LocalAdvertising() : Service({Pass::Interface}) {}

    void Initialize() override;
    void ShowBanner(BannerPosition position, BannerSize size) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return static_cast<bool>(banner_); }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return CanShow(); }
    void ShowRewardedVideo(Entity& owner, std::function<void(bool)> onComplete) override;

private:
    /// A full-screen panel, and what it has to put back when it closes.
    struct Showing {
        AdPanels::FullScreen panel;
        std::int64_t firstFrame = 0;
        Microseconds start = 0;
        Microseconds length = 0;
        Ref<Object> formerFocus;
        bool wasCursorVisible = true;
        bool wasCursorLocked = false;
        Callbacks<bool> completed;
    };

    void Run(Pass pass) override;
    bool CanShow() const;
    void Open(const AdPanels::Wording& wording, Microseconds length);
    void Advance();
    void Close(bool isWatched);

    std::optional<Microseconds> readyAt_;
    Ref<Object> banner_;
    std::optional<Showing> showing_;
};

}  // namespace Quorvath
