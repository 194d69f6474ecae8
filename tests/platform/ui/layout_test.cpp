/*
 * Checks where the interface places rectangles and what its draw list holds: wrapped text, icons,
 * the triangles of a shape, and no allocations once frames are steady. Each test loads a canvas as
 * scene text and reads what LayOut or BuildDrawList makes of it.
 */
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// Every character is one em wide.
struct SquareMetrics : TextMetrics {
    float Advance(char32_t, float size, bool) const override { return size; }
};

std::vector<std::string> DrawnTexts()
{
    DrawList list;
    BuildDrawList(list, SquareMetrics());
    std::vector<std::string> texts;
    for (const DrawList::TextRun& run : list.runs)
        texts.emplace_back(list.TextOf(run));
    return texts;
}

TEST(Layout, AnchorsAndListsPlaceRectanglesAtAnyScreenSize)
{
    TestScene scene;
    scene.Load(R"(
- name: C
  components: {Canvas: {}}
  children:
    - {name: Corner, position: [0, -5, 0], components: {RectTransform: {anchor: TopRight, offset: [-10, -10], size: [100, 50]}}}
    - {name: Strip, components: {RectTransform: {anchor: Bottom, size: [0, 40], margin: [20, 0, 30, 4]}}}
    - name: List
      components: {RectTransform: {anchor: BottomLeft, size: [320, 300]}, VerticalList: {spacing: 10, padding: [10, 10, 10, 10]}}
      children:
        - {name: Hidden, active: false, components: {Button: {}}}
        - name: Row
          components: {HorizontalList: {spacing: 0}}
          children:
            - {name: Fixed, components: {RectTransform: {size: [60, 20]}}}
            - {name: One, components: {Button: {}}}
            - {name: Three, components: {RectTransform: {grow: 3}, Button: {}}}
        - {name: Rest}
)");
    // Corner ends 10 from the top right and its position lowers it by 5, so its top is at 705. In
    // List, Hidden takes neither place nor gap. Row is 300 wide inside the padding: Fixed takes
    // 60, and One and Three share 240 as 1 to 3, so Three gets 180.
    const std::pair<const char*, Rect> cases[] = {
        {"/C/Corner", {{1170, 655}, {1270, 705}}},     {"/C/Strip", {{20, 4}, {1250, 44}}},
        {"/C/List/Row/Fixed", {{10, 270}, {70, 290}}}, {"/C/List/Row/Three", {{130, 246}, {310, 290}}},
        {"/C/List/Rest", {{10, 10}, {310, 236}}},
    };
    for (const int scale : {1, 3}) {
        Screen::Get().SetResolution({1280 * scale, 720 * scale}, false);
        for (const auto& [path, expected] : cases) {
            const Rect found = Interface::Get().LayOut().Find(scene.At(path))->OnScreen();
            EXPECT_TRUE(IsNear({found.min, 0}, Vec3(expected.min, 0) * static_cast<float>(scale))) << path;
            EXPECT_TRUE(IsNear({found.max, 0}, Vec3(expected.max, 0) * static_cast<float>(scale))) << path;
        }
    }
}

TEST(DrawList, TextWrapsWithinItsBoxAndIsNeverMarkup)
{
    TestScene scene;
    scene.Load(R"(
- name: C
  components: {Canvas: {}}
  children: [{name: Note, components: {RectTransform: {size: [80, 24]}, Text: {size: 10}}}]
)");
    // Eight characters of size 10 fit across 80, and the height of 24 holds two lines. Text too
    // long for them ends in an ellipsis in place of the last character. A broken byte becomes the
    // replacement character, and a tab a space.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two three", {"one two", "three"}},
        {"a\nb", {"a", "b"}},
        {"<q=A>{}", {"<q=A>{}"}},
        {"\xff\t!", {"\ufffd !"}},
        {std::string(100'000, 'x'), {"xxxxxxxx", "xxxxxxx", "\u2026"}},
    };
    for (const auto& [text, lines] : cases) {
        scene.At<Text>("/C/Note")->text = text;
        EXPECT_EQ(DrawnTexts(), lines);
    }
}

TEST(DrawList, RichTextDrawsItsIconsBetweenTheWords)
{
    TestScene scene;
    scene.Load(R"(
- name: C
  components:
    Canvas: {}
    RichText: {text: "a<q=Coin>12<q=None>", size: 20, icons: [{name: Coin, shapes: [{form: Disc}]}]}
)");
    // Coin is a known icon and splits the text; None is not, so its tag is drawn as written.
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"a", "12<q=None>"}));

    DrawList list;
    BuildDrawList(list, SquareMetrics());
    ASSERT_FALSE(list.vertices.empty());
    // The first word is one character of 20, so the icon must lie between 20 and the start of the
    // second run.
    for (const DrawList::Vertex& vertex : list.vertices)
        EXPECT_TRUE(vertex.position.x > 20 && vertex.position.x < list.runs[1].origin.x);
}

TEST(DrawList, ConcaveShapeCoversItsOwnAreaOnly)
{
    TestScene scene;
    scene.Load(R"(
- name: C
  components:
    Canvas: {}
    Image: {sprite: {shapes: [{form: Polygon, points: [[0, 0], [0, 1], [0.5, 0.5], [1, 1], [1, 0]]}]}}
)");
    DrawList list;
    BuildDrawList(list);
    float area = 0;
    // Every three vertices form a triangle. Its area is taken without a sign, so one that covers
    // the notch, or the shape a second time, would raise the sum.
    for (std::size_t first = 0; first < list.vertices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return Vec3(list.vertices[first + index].position, 0); };
        area += Length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    // The sprite is drawn in a square of 720, and the notch takes away a triangle 1 wide and 0.5
    // high, a quarter of it.
    EXPECT_NEAR(area / (720 * 720), 0.75, 0.01);
}

TEST(DrawList, SteadyFramesAllocateNothing)
{
    TestScene scene;
    scene.Load(R"(
- name: C
  components: {Canvas: {}, VerticalList: {}}
  children:
    - {name: Play, components: {Button: {label: Play}}}
    - {name: Volume, components: {Slider: {label: Volume}}}
)");
    DrawList list;
    Input::Feed(InputDevice::Keyboard, "S", 1);
    const auto play = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            Input::FeedPointer({frame, 700});
            scene.RunFrames(1);
            BuildDrawList(list);
        }
    };
    // The first run lets buffers grow; the second repeats the same input with the same list, so it
    // must get by with what is there.
    play();
    const auto before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace Quorvath
