/*
 * Checks what the two IK components write into the animator's ik settings each frame. While
 * active, they copy the place of their objects and set full weights; switched off, the right-hand
 * one sets its weights back to zero.
 */
#include "game/characters/ik_control.h"

#include "platform/animation/animator.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(IKControl, HandAndHeadFollowTheirObjectsOnlyWhileActive)
{
    TestScene scene;
    scene.Load(R"(
- {name: Grip, position: [1, 1, 1], rotation: [0, 90, 0]}
- {name: Sight, position: [0, 2, 5]}
- {name: Gunner, components: {Animator: {}, IKControlRight: {ikActive: true, rightHandObj: /Grip, lookObj: /Sight}}}
- {name: Driver, components: {Animator: {}, IKControlLeft: {ikActive: true, lookObj: /Sight}}}
)");
    InverseKinematics& gunner = scene.At<Animator>("/Gunner")->ik;
    InverseKinematics& driver = scene.At<Animator>("/Driver")->ik;
    // A value that the component would not write itself, so that an untouched hand can be told
    // from one set to 0 or 1.
    driver.leftHand.positionWeight = 0.5f;
    scene.RunFrames(1);

    EXPECT_EQ(gunner.rightHand.positionWeight, 1);
    EXPECT_EQ(gunner.rightHand.rotationWeight, 1);
    EXPECT_TRUE(IsNear(gunner.rightHand.position, {1, 1, 1}));
    // Grip's quarter turn about the y axis takes forward, (0, 0, 1), to (1, 0, 0).
    EXPECT_TRUE(IsNear(gunner.rightHand.rotation * WorldForward, {1, 0, 0}));
    EXPECT_EQ(gunner.leftHand.positionWeight, 0);
    EXPECT_EQ(gunner.lookAtWeight, 1);
    EXPECT_TRUE(IsNear(gunner.lookAtPosition, {0, 2, 5}));
    // Without a hand object the hand keeps what it had.
    EXPECT_EQ(driver.leftHand.positionWeight, 0.5f);
    EXPECT_EQ(driver.lookAtWeight, 1);

    // The weights must be cleared actively, or the hand would stay stuck to the grip.
    scene.At<IKControlRight>("/Gunner")->ikActive = false;
    scene.RunFrames(1);
    EXPECT_EQ(gunner.rightHand.positionWeight, 0);
    EXPECT_EQ(gunner.rightHand.rotationWeight, 0);
    EXPECT_EQ(gunner.lookAtWeight, 0);
}

}  // namespace
}  // namespace Quorvath
