#include "platform/kits/ads/advertising.h"

#include "platform/input/input.h"
#include "platform/kits/network/network.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// Returns whether the game could see the press or the release.
bool Press(TestScene& scene, InputDevice device, std::string_view name)
{
    bool isSeen = false;
    // Each value gets its own frame: the first would show the press as Held, the second its end as
    // Released.
    for (const float value : {1.f, 0.f}) {
        Input::Feed(device, name, value);
        scene.RunFrames(1);
        isSeen |= Input::Held(name, device) || Input::Released(name, device);
    }
    return isSeen;
}

Vec2 SkipButton(TestScene& scene)
{
    // Works only while the video is showing, as the button is looked up by its path in the scene.
    return Interface::Get().LayOut().Find(scene.At("/Rewarded Ad/Skip"))->OnScreen().Center();
}

TEST(Advertising, OnlyAVideoWatchedToItsEndIsComplete)
{
    const struct {
        const char* name;
        void (*act)(TestScene&);
        bool isWatched;
    } cases[] = {
        {"watched", [](TestScene& scene) { scene.RunSeconds(5); }, true},
        {"escape", [](TestScene& scene) { EXPECT_FALSE(Press(scene, InputDevice::Keyboard, "Escape")); }, false},
        {"pad", [](TestScene& scene) { EXPECT_FALSE(Press(scene, InputDevice::Joystick, "A")); }, false},
        {"mouse",
         [](TestScene& scene) {
             // The pointer has to be over the button before the mouse button goes down.
             Input::FeedPointer(SkipButton(scene));
             EXPECT_FALSE(Press(scene, InputDevice::Keyboard, "Mouse0"));
         },
         false},
        {"touch",
         [](TestScene& scene) {
             // Both phases are fed ahead of one frame, so even the quickest tap must count.
             for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                 Input::FeedTouch({0, phase, SkipButton(scene)});
             scene.RunFrames(1);
         },
         false},
    };
    for (const auto& [name, act, isWatched] : cases) {
        SCOPED_TRACE(name);
        TestScene scene;
        const Ref<Object> opener = Object::Create("Opener");
        // Focus, a hidden cursor and a locked one are the state the video must restore, whichever
        // way it ends.
        EventSystem::SetFocus(opener);
        Cursor::Get().visible = false;
        Cursor::Get().locked = true;
        // With game time stopped, the video must still run to its end.
        Time::SetScale(0);

        // A list rather than a flag, so that a second call of the callback would be noticed.
        std::vector<bool> results;
        Advertising& ads = Advertising::Get();
        ads.ShowRewardedVideo(*opener, [&](bool isComplete) { results.push_back(isComplete); });
        // E is no way out of the video: the game must not see it, and no other video is on offer
        // meanwhile.
        EXPECT_FALSE(Press(scene, InputDevice::Keyboard, "E") || ads.IsRewardedVideoAvailable());
        act(scene);

        EXPECT_EQ(results, std::vector{isWatched});
        EXPECT_TRUE(ads.IsRewardedVideoAvailable() && Cursor::Get().locked && !Cursor::Get().visible);
        EXPECT_EQ(EventSystem::Focus(), opener);
    }
}

TEST(Advertising, InterstitialClosesByItselfAndNothingShowsOffline)
{
    TestScene scene;
    Advertising& ads = Advertising::Get();
    ads.ShowInterstitial();
    // A second request while one is showing neither prolongs it nor queues another: after 2.9 +
    // 0.2 = 3.1 seconds none is left.
    ads.ShowInterstitial();
    scene.RunSeconds(2.9);
    EXPECT_TRUE(FindByPath("/Interstitial Ad"));
    scene.RunSeconds(0.2);

    Network::Get().SetReachable(false);
    ads.ShowInterstitial();
    EXPECT_FALSE(FindByPath("/Interstitial Ad"));
    // Stays empty if the callback is not called. No frame runs before the check, so the refusal
    // must come within the call itself.
    std::optional<bool> result;
    ads.ShowRewardedVideo(*Object::Create("Opener"), [&](bool isComplete) { result = isComplete; });
    EXPECT_EQ(result, false);
}

TEST(Advertising, BannerOutlastsItsSceneAndReportsClicks)
{
    TestScene scene;
    Advertising& ads = Advertising::Get();
    ads.Initialize();
    scene.RunFrames(1);
    // Added a frame after Initialize, this handler still has to run, or no one would hide the
    // banner when it is clicked.
    ads.initialized.Add([&] { ads.bannerClicked.Add([&] { ads.HideBanner(); }); });
    scene.RunSeconds(1);

    ads.ShowBanner(BannerPosition::Bottom, BannerSize::Adaptive);
    scene.Load("[]");
    EXPECT_TRUE(ads.IsBannerShown());
    EventSystem::ClickAt({5, 5});
    EXPECT_FALSE(ads.IsBannerShown());
}

}  // namespace
}  // namespace Quorvath
