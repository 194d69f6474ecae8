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
    scene.At<ResetTrans>("/Shelf/Crate")->ResetPosition();

    EXPECT_TRUE(IsNear(scene.At("/Shelf/Crate")->Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(scene.At("/Shelf/Crate")->Forward(), {0, 0, -1}));
}

}  // namespace
}  // namespace Quorvath
