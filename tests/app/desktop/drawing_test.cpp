#include "app/desktop/offscreen.h"
#include "platform/content/library.h"
#include "platform/render/debug_draw.h"
#include "platform/render/light.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "support/test_scene.h"

namespace Quorvath::Desktop {
namespace {

/// A red box in the middle of the picture, in front of a green wall, with the sun behind the camera.
class Drawing : public testing::Test {
protected:
    static constexpr int Side = 128;

    Drawing()
    {
        scene.Load(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Sun, rotation: [45, 0, 0], components: {Light: {type: Directional}}}
- {name: Box, position: [0, 0, 4], components: {MeshRenderer: {color: "#c00000", mesh: {parts: [{}]}}}}
- {name: Wall, position: [0, 0, 9], components: {MeshRenderer: {mesh: {parts: [{size: [20, 20, 1], color: "#00c000"}]}}}}
- {name: Label, components: {Canvas: {}, Text: {size: 900, align: Center}}}
)");
        box = scene.At<Renderer>("/Box");
        Screen::Get().SetResolution({Side, Side}, false);
        Quality::Get().SetLevel(0);
        offscreen.emplace();
    }

    glm::ivec4 Middle()
    {
        offscreen->Draw();
        return offscreen->Pixels()[Side * Side / 2 + Side / 2];
    }

    bool ShowsBox()
    {
        const glm::ivec4 middle = Middle();
        return middle.r > middle.g;
    }

    TestScene scene;
    Ref<Renderer> box;
    std::optional<Offscreen> offscreen;
};

TEST_F(Drawing, MergedSceneryFollowsItsObjects)
{
    EXPECT_TRUE(ShowsBox());
    box->SetEnabled(false);
    EXPECT_FALSE(ShowsBox());
    box->SetEnabled(true);
    box->Owner().SetPosition({2, 0, 4});
    EXPECT_FALSE(ShowsBox());
    box->Owner().SetPosition({0, 0, 5});
    EXPECT_TRUE(ShowsBox());
    DestroyNow(box);
    EXPECT_FALSE(ShowsBox());
}

TEST_F(Drawing, MaterialsFadeDissolveAndGlow)
{
    const int solidRed = Middle().r;
    Material& material = *box->OwnMaterials()[0];
    material.color.a = 0.5f;
    EXPECT_NEAR(Middle().r, solidRed, 2);
    material.renderQueue = Material::TransparentQueue;
    EXPECT_NEAR(Middle().r, solidRed / 2.0, 3);
    EXPECT_GT(Middle().g, 50);
    material.emission = Colors::Blue;
    EXPECT_GT(Middle().b, 100);
    material.dissolve = 0.999f;
    EXPECT_FALSE(ShowsBox());
}

TEST_F(Drawing, ShadowsNightAndLampsChangeTheLight)
{
    box->Owner().SetPosition({0, 3, 5.5f});
    const int sunlit = Middle().g;
    for (const int level : {1, 3}) {
        Quality::Get().SetLevel(level);
        EXPECT_LT(Middle().g, sunlit - 30) << level;
    }

    Quality::Get().SetLevel(0);
    scene.At<Light>("/Sun")->intensity = 0.5f;
    offscreen.emplace();
    const int moonlit = Middle().g;
    EXPECT_TRUE(moonlit < sunlit * 0.7 && moonlit > sunlit * 0.4) << moonlit;
    box->Owner().Add<Light>();
    EXPECT_GT(Middle().g, moonlit + 30);
}

TEST_F(Drawing, HalosGlowFromAfarAndLeaveTheViewClearUpClose)
{
    const int plainGreen = Middle().g;
    const Ref<Halo> halo = scene.Add<Halo>();
    halo->Owner().SetPosition({0, 0, 3});
    halo->size = 0.5f;
    EXPECT_GT(Middle().g, plainGreen + 60);
    // As wide as a gem's, and as near as the eye passes one.
    halo->size = 1.2f;
    EXPECT_LT(Middle().g, plainGreen + 5);
    // A snowflake's, glowing beside the eye and a few steps away.
    halo->size = 0.14f;
    halo->Owner().SetPosition({0, 0, 0.6f});
    EXPECT_LT(Middle().g, plainGreen + 5);
    halo->Owner().SetPosition({0, 0, 3});
    EXPECT_GT(Middle().g, plainGreen + 60);
}

/// A crown beside the eye goes from the picture, whether it is merged or drawn on its own, and yet darkens what lies in
/// its shadow.
TEST_F(Drawing, WhatHidesNearTheCameraLeavesThePictureUpCloseButKeepsItsShadow)
{
    struct Case {
        float eyeZ;
        bool hides;
        bool isShown;
    };
    // The box stands still, a metre deep, with its near side at 3.5 m.
    const auto eye = scene.At("/Eye");
    for (const bool hasMaterial : {false, true}) {
        for (const Case& c :
             {Case{0, true, true}, Case{1.9f, true, true}, Case{2.1f, true, false}, Case{2.1f, false, true}}) {
            box->hidesNearCamera = c.hides;
            eye->SetPosition({0, 0, c.eyeZ});
            EXPECT_EQ(ShowsBox(), c.isShown) << c.eyeZ << " " << hasMaterial;
            EXPECT_EQ(box->IsVisible(), c.isShown) << c.eyeZ << " " << hasMaterial;
        }
        // Inside it.
        box->hidesNearCamera = true;
        eye->SetPosition({0.2f, 0, 4});
        EXPECT_FALSE(box->IsVisible());
        box->OwnMaterials();
    }

    // Right beside the eye, which looks down past it at the wall, where its shadow falls.
    Quality::Get().SetLevel(1);
    eye->SetPosition({0, 1.5f, 4.6f});
    eye->SetEulerAngles({21, 0, 0});
    box->Owner().SetPosition({0, 3, 5.5f});
    const int shaded = Middle().g;
    EXPECT_FALSE(box->IsVisible());
    box->SetEnabled(false);
    EXPECT_GT(Middle().g, shaded + 30);
}

TEST_F(Drawing, MoreOfTheSameTakesNoMoreCalls)
{
    box->OwnMaterials();
    const int calls = offscreen->Draw();
    for (int copy = 0; copy < 300; ++copy) {
        Instantiate(scene.At("/Wall"));
        Instantiate(box->Owner())->Get<Renderer>()->OwnMaterials();
    }
    EXPECT_EQ(offscreen->Draw(), calls);
    EXPECT_TRUE(ShowsBox());
}

TEST_F(Drawing, MarkersAndTextLieOverTheWorld)
{
    DebugDraw::Line({-1, 0, 20}, {1, 0, 20}, Colors::Blue);
    EXPECT_EQ(Middle().b, 255);
    scene.RunFrames(1);
    EXPECT_TRUE(ShowsBox());
    scene.At<Text>("/Label")->text = "█";
    EXPECT_GT(Middle().b, 200);
}

TEST_F(Drawing, AScrollViewPaintsNothingOutsideItself)
{
    // A strip along the top of a blue board, scrolling a red sheet that reaches far below the middle.
    scene.Provide("templates/board", R"(
components: {Canvas: {}, Image: {color: "#0000c0"}}
children:
  - name: Strip
    components: {RectTransform: {anchor: Top, size: [0, 100]}, ScrollView: {}}
    children: [{name: Sheet, components: {RectTransform: {size: [0, 4000]}, Image: {color: "#c00000"}}}]
)");
    Instantiate(LoadAsset<Object>("templates/board"));
    scene.RunFrames(1);
    const glm::ivec4 middle = Middle();
    EXPECT_GT(middle.b, middle.r);
    EXPECT_GT(offscreen->Pixels()[Side * 2 + Side / 2].r, 150) << "the strip shows its part of the sheet";
}

}  // namespace
}  // namespace Quorvath::Desktop
