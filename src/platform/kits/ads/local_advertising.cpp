/*
 * Stands in for an advertisement provider with panels drawn by the game itself. At most one
 * full-screen panel is up at a time, and showing_ holds it with all that must be restored
 * afterwards. Open fills showing_, the interface pass advances it, and Close, reached from that
 * pass or from the button's click, empties it and reports the result.
 */
#include "platform/kits/ads/local_advertising.h"

#include "platform/input/input.h"
#include "platform/kits/network/network.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace Quorvath {
namespace {

constexpr Microseconds StartUpTime = 200'000;
constexpr Microseconds InterstitialLength = 3'000'000;
constexpr Microseconds RewardedLength = 5'000'000;

constexpr AdPanels::Wording Interstitial{"Interstitial Ad", "Harbour Noodles", "Open all night. No questions asked.",
                                         "Close"};
constexpr AdPanels::Wording Rewarded{"Rewarded Ad", "Swift Cabs", "Watch to the end for your reward.", "Skip"};

}  // namespace

Advertising& Advertising::Get()
{
    return Engine::Get<LocalAdvertising>();
}

void LocalAdvertising::Initialize()
{
    readyAt_ = Time::RealTicks() + StartUpTime;
}

void LocalAdvertising::ShowBanner(BannerPosition position, BannerSize size)
{
    // Takes down any earlier banner first, as banner_ can keep track of just one.
    HideBanner();
    const Ref<Button> button = AdPanels::CreateBanner(position, size);
    button->onClick.Add([this] { bannerClicked.Fire(); });
    // Keeps the root, not the button, so that hiding the banner removes its canvas too.
    banner_ = button->Owner().Root();
}

void LocalAdvertising::HideBanner()
{
    DestroyNow(banner_);
}

bool LocalAdvertising::CanShow() const
{
    return !showing_ && Network::Get().IsReachable();
}

void LocalAdvertising::ShowInterstitial()
{
    if (CanShow())
        Open(Interstitial, InterstitialLength);
}

void LocalAdvertising::ShowRewardedVideo(Entity& owner, std::function<void(bool)> onComplete)
{
    if (!CanShow()) {
        onComplete(false);
        return;
    }
    Open(Rewarded, RewardedLength);
    // Must follow Open, which replaces the whole of showing_ and would drop a callback added
    // before it.
    showing_->completed.Add(&owner, std::move(onComplete));
}

void LocalAdvertising::Open(const AdPanels::Wording& wording, Microseconds length)
{
    Cursor& cursor = Cursor::Get();
    // The old focus is read here, before Select below moves it to the button. Each exchange sets
    // the cursor and keeps its former state.
    showing_ = {AdPanels::CreateFullScreen(wording),
                Time::Frame(),
                Time::RealTicks(),
                length,
                EventSystem::Focus(),
                std::exchange(cursor.visible, true),
                std::exchange(cursor.locked, false)};
    showing_->panel.close->onClick.Add([this] {
        Input::Swallow();
        Close(false);
    });
    showing_->panel.close->Select();
}

void LocalAdvertising::Run(Pass)
{
    if (readyAt_ && Time::RealTicks() >= *readyAt_) {
        // Reset before firing, so that a listener which calls Initialize again keeps its new time.
        readyAt_.reset();
        initialized.Fire();
    }
    if (showing_)
        Advance();
}

void LocalAdvertising::Advance()
{
    // The press that opened the panel must not close it as well.
    const bool isDismissed =
        Time::Frame() > showing_->firstFrame && (Input::Pressed("Cancel") || Input::Pressed("Submit"));
    Input::Swallow();

    const Microseconds shown = Time::RealTicks() - showing_->start;
    // A panel whose bar is gone is closed as well, or showing_ would block every later one. A
    // dismissal in the frame that reaches the full length still counts as watched.
    if (shown >= showing_->length || isDismissed || !showing_->panel.progress)
        Close(shown >= showing_->length);
    else
        showing_->panel.progress->SetValue(static_cast<float>(shown) / static_cast<float>(showing_->length));
}

void LocalAdvertising::Close(bool isWatched)
{
    // Emptied before the callbacks run, so that one of them can open the next panel.
    const Showing shown = std::move(*showing_);
    showing_.reset();

    // What the game has changed meanwhile stays as the game wants it.
    if (Cursor& cursor = Cursor::Get(); cursor.visible && !cursor.locked) {
        cursor.visible = shown.wasCursorVisible;
        cursor.locked = shown.wasCursorLocked;
    }
    // Focus goes back only if the button still has it; a choice made elsewhere stands.
    if (shown.panel.close && shown.panel.close->HasFocus())
        EventSystem::SetFocus(shown.formerFocus);
    DestroyNow(shown.panel.root);
    shown.completed.Fire(isWatched);
}

}  // namespace Quorvath
