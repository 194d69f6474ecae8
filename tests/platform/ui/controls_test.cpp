/*
 * Drives the controls through setters, steering, clicks, keys and touches, and checks the values
 * they report, the cause given for a failed click and the state of Input. Keys and touches are fed
 * first and read after the scene has run frames. The touch positions count on a screen 1280 wide.
 */
#include "platform/input/input.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(Controls, ValuesStayInRangeAndNotifyOnlyOfAChange)
{
    TestScene scene;
    std::vector<float> heard;
    const auto hear = [&](auto value) { heard.push_back(static_cast<float>(value)); };

    const auto slider = scene.Add<Slider>();
    slider->onValueChanged.Add(hear);
    slider->SetMaxValue(10);
    // Repeats are silent and 99 is held at 10. Lowering the maximum to 6 then moves the value and
    // is heard, and NaN becomes 0.
    for (const float value : {0.f, 4.f, 4.f, 99.f, 10.f})
        slider->SetValue(value);
    slider->SetMaxValue(6);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<float>{4, 10, 6, 0}));
    // A step of the keys or the pad is a tenth of the range, and at least 1 for whole numbers.
    slider->Steer(Heading::Right);
    // A tenth of 3 is below 1, so the step is 1: 0.6 goes to 1.6, heard as 2, and back to 1.
    slider->wholeNumbers = true;
    slider->SetMaxValue(3);
    slider->Steer(Heading::Right);
    slider->Steer(Heading::Left);
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<float>{0.6f, 2, 1}));

    const auto dropdown = scene.Add<Dropdown>();
    dropdown->onValueChanged.Add(hear);
    // Without options there is nothing to choose, so this is silent; with three of them, 3 becomes
    // 2 and -1 becomes 0.
    dropdown->SetValue(3);
    dropdown->AddOptions({"Low", "Medium", "High"});
    for (const int value : {0, 3, 2, -1, 1})
        dropdown->SetValue(value);
    EXPECT_EQ(dropdown->Caption(), "Medium");
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<float>{2, 0, 1}));

    const auto toggle = scene.Add<Toggle>();
    toggle->onValueChanged.Add(hear);
    for (const bool isOn : {false, true, true})
        toggle->SetIsOn(isOn);
    const auto bar = scene.Add<ScrollBar>();
    bar->onValueChanged.Add(hear);
    // The bar starts at 1, so 2 changes nothing and just -1 is heard, as 0; the 1 expected before
    // it is the toggle's.
    for (const float value : {2.f, -1.f})
        bar->SetValue(value);
    EXPECT_EQ(heard, (std::vector<float>{1, 0}));
}

TEST(Controls, ClickSaysWhyItCannotReachAControl)
{
    TestScene scene;
    scene.Load(R"(
- {name: Loose, components: {Toggle: {}}}
- name: Menu
  components: {Canvas: {}}
  children:
    - {name: Off, active: false, components: {Button: {}}}
    - {name: Label, components: {Text: {}}}
    - {name: Group, components: {CanvasGroup: {interactable: false}}, children: [{name: In, components: {Button: {}}}]}
    - {name: Faded, components: {CanvasGroup: {alpha: 0}, Button: {}}}
    - {name: Under, components: {Button: {}}}
- {name: Overlay, components: {Canvas: {sortOrder: 1}, Image: {}}}
)");
    // An empty cause means that the click arrived, even without a canvas. Overlay is sorted above
    // Menu, but a cause within the menu is named before the cover.
    const std::pair<const char*, const char*> cases[] = {
        {"/Loose", ""},
        {"/Menu/Off", "it is not active"},
        {"/Menu/Label", "it has no control"},
        {"/Menu/Group/In", "it is not interactable"},
        {"/Menu/Faded", "it is hidden from the pointer"},
        {"/Menu/Under", "it is covered by /Overlay"},
    };
    for (const auto& [path, cause] : cases)
        EXPECT_EQ(EventSystem::Click(*scene.At(path)).Cause(), cause);
    EXPECT_TRUE(scene.At<Toggle>("/Loose")->IsOn());
}

TEST(Controls, CancelThatClosesADropdownReachesNoMenu)
{
    TestScene scene;
    const auto dropdown = scene.Add<Dropdown>([](Dropdown& added) { added.options = {"Off", "On"}; });
    ASSERT_TRUE(EventSystem::Click(dropdown->Owner()));
    ASSERT_TRUE(dropdown->IsOpen());
    // The press closes the dropdown, and neither it nor the release that follows shows up in
    // Input.
    for (const float value : {1.f, 0.f}) {
        Input::Feed(InputDevice::Keyboard, "Escape", value);
        scene.RunFrames(1);
        EXPECT_FALSE(dropdown->IsOpen() || Input::Held("Escape") || Input::Released("Escape"));
    }
}

TEST(Controls, TwoFingersWorkTheTouchControlsAtOnce)
{
    TestScene scene;
    scene.Load(R"(
- name: Touch
  components: {Canvas: {}}
  children:
    - {name: Look, components: {TouchLookArea: {}}}
    - {name: Stick, components: {RectTransform: {anchor: BottomLeft, size: [200, 120]}, TouchStick: {}}}
    - {name: Jump, components: {RectTransform: {anchor: BottomRight, size: [80, 80]}, TouchButton: {inputs: [X]}}}
)");
    Input::FeedTouch({0, TouchPhase::Began, {100, 100}});
    Input::FeedTouch({1, TouchPhase::Began, {1240, 40}});
    Input::FeedTouch({2, TouchPhase::Began, {800, 400}});
    Input::FeedTouch({0, TouchPhase::Moved, {100, 500}});
    Input::FeedTouch({2, TouchPhase::Moved, {850, 400}});
    scene.RunFrames(2);
    // The stick is pulled far past its reach, so the axis stops at 1; the look touch moved by 50,
    // which counts a tenth each.
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 5);
    EXPECT_TRUE(Input::Pressed("X"));
    // The knob travels 60% of the stick's radius, which its shorter side sets.
    Input::FeedTouch({0, TouchPhase::Moved, {118, 60}});
    scene.RunFrames(2);
    // The radius is 60, so the knob travels 36, and 18 to the right of the centre at 100, 60 is a
    // half. The centre counts, not the point where the touch began.
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 0.01f);
    EXPECT_NEAR(Input::Axis("Vertical"), 0, 0.01f);

    // Deactivating the controls lets go of the stick and the button although no touch has ended.
    scene.At("/Touch")->SetActive(false);
    scene.RunFrames(1);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_TRUE(Input::Released("X"));
}

}  // namespace
}  // namespace Quorvath
