/*
 * Tests two scene helpers: one that moves an object to a reference's pose, and markers that are
 * drawn for debugging.
 */
#include "platform/render/debug_draw.h"
#include "save/props/reset_trans.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(ResetTrans, TakesTheWorldPoseOfTheReference)
{
    TestScene scene;
    scene.Load(R"(
- name: Shelf
  position: [10, 0, 0]
  rotation: [0, 90, 0]
  children:
    - name: Crate
      components:
        ResetTrans: {objToReset: ., resetPos: /Mark}
- {name: Mark, position: [1, 2, 3], rotation: [0, 180, 0]}
)");
    // The parent is moved and turned, so copying the mark's numbers as a local position would put
    // the crate at (13, 2, -1).
    scene.At<ResetTrans>("/Shelf/Crate")->ResetPosition();

    EXPECT_TRUE(IsNear(scene.At("/Shelf/Crate")->Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(scene.At("/Shelf/Crate")->Forward(), {0, 0, -1}));
}

TEST(Markers, AreDrawnOnlyWhileTheEngineShowsThem)
{
    TestScene scene;
    scene.Load(R"(
- rotation: [0, 90, 0]
  components:
    TransInd: {useGizmos: true, rayDirection: Left, rayDist: 2}
    SimpleIcon: {showGizmos: true, icon: {name: Flag}}
)");
    scene.RunFrames(1);
    // The components' own switches are on, but the engine's flag must be on as well.
    EXPECT_TRUE(DebugDraw::Segments().empty());

    Engine::Current().showMarkers = true;
    scene.RunFrames(1);
    ASSERT_EQ(DebugDraw::Segments().size(), 1U);
    // Left of an object turned by 90 degrees is world +z, here 2 long.
    EXPECT_TRUE(IsNear(DebugDraw::Segments()[0].to, {0, 0, 2}));
    EXPECT_EQ(DebugDraw::Captions().at(0).text, "Flag");
}

}  // namespace
}  // namespace Quorvath
