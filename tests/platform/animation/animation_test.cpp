/*
 * Plays small controllers, single clips and curves, and compares the poses, fields and events they
 * produce with values worked out by hand. The fixture's figure has a looping Idle, a Walk that
 * moves with a parameter, a Flash that plays once and an upper layer that waves. The tests set
 * parameters or call Play, run the scene for a known time and then read the objects, because poses
 * are written during frames.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/curve.h"
#include "platform/content/node.h"
#include "platform/render/light.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest()
    {
        // A key is a time followed by its values, so [0, 1, 0, 0] puts the arm at x = 1 from the
        // start. An offset is added to the rest position of its object. The transition to Flash
        // names no state to come from, so it is open to more than Idle. Leg is named without its
        // parent Hips and is found all the same.
        scene.Load(R"(
- name: Figure
  components:
    Light: {}
    Animator:
      controller:
        start: Idle
        fade: 0.2
        states:
          - {name: Idle, clip: {loop: true, length: 1, tracks: [{path: Arm, position: [[0, 1, 0, 0]]}]}}
          - name: Walk
            speedParameter: Speed
            clip: {loop: true, linear: true, tracks: [{path: Leg, offset: [[0, 0, 0, 0], [1, 0, 0, 1]]}]}
          - name: Flash
            next: Idle
            clip:
              tracks:
                - {field: Light.color, keys: [[0, 0, 0, 0], [1, 1, 0, 0]]}
                - {path: Leg, active: [[0, 0], [0.9, 1]]}
              events: [{time: 0.5, message: SetTrigger, argument: Halfway}]
        transitions:
          - {from: [Idle], to: Walk, when: [Speed > 0.1, not Tired]}
          - {to: Flash, when: [Reveal], fade: 0}
        layers:
          - states: [{name: Wave, clip: {tracks: [{path: Arm, position: [[0, 5, 0, 0]]}]}}]
  children:
    - {name: Arm}
    - {name: Hips, children: [{name: Leg, position: [0, 2, 0]}]}
)");
        animator = scene.At<Animator>("/Figure");
        arm = scene.At("/Figure/Arm");
        leg = scene.At("/Figure/Hips/Leg");
    }

    TestScene scene;
    Ref<Animator> animator;
    Ref<Object> arm;
    Ref<Object> leg;
};

TEST_F(AnimatorTest, ConditionsLeadToACrossFade)
{
    // The speed alone would lead to Walk, but its transition also asks for not Tired.
    animator->SetFloat("Speed", 2);
    animator->SetBool("Tired", true);
    scene.RunFrames(5);
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetBool("Tired", false);
    scene.RunSeconds(0.1);
    // Half of the 0.2 second fade has passed. Idle holds the arm at 1 and Walk leaves it at its
    // rest of 0, so it stands at 0.5.
    EXPECT_TRUE(IsNear(arm->Position(), {0.5f, 0, 0}));
    scene.RunSeconds(0.6);
    EXPECT_TRUE(IsNear(arm->Position(), {0, 0, 0}));
    // Walk has run for 0.7 seconds at speed 2, which is 1.4 lengths. The loop drops the whole one,
    // and 0.4 is added to the leg's rest position.
    EXPECT_TRUE(IsNear(leg->Position(), {0, 2, 0.4f}));

    const std::int64_t before = AllocationCount();
    scene.RunFrames(10);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceWithItsFieldsAndEvents)
{
    animator->SetTrigger("Reveal");
    scene.RunSeconds(0.5);
    // The transition has used up its trigger, and the leg stays switched off until its key at 0.9.
    EXPECT_FALSE(animator->GetBool("Reveal") || leg->IsActive());
    EXPECT_NEAR(scene.At<Light>("/Figure")->color.r, 0.5f, 0.001f);
    scene.RunSeconds(1);
    // No transition uses Halfway, so the trigger set by the clip's event can still be read a
    // second later.
    EXPECT_TRUE(animator->GetBool("Halfway") && leg->IsActive());
    EXPECT_EQ(animator->StateName(), "Idle");
    // Flash ends on pure red and Idle has no track for the light, so the colour goes back to the
    // one it had before.
    EXPECT_EQ(scene.At<Light>("/Figure")->color, Colors::White);
}

TEST_F(AnimatorTest, AnUpperLayerOverridesByItsWeight)
{
    animator->Play(AnimatorHash("Wave"), 1);
    scene.RunFrames(1);
    EXPECT_TRUE(IsNear(arm->Position(), {5, 0, 0}));
    // Idle puts the arm at 1 and Wave at 5. A weight of 0.25 takes a quarter of the way between
    // them: 1 + 0.25 * 4 = 2.
    animator->SetLayerWeight(1, 0.25f);
    scene.RunFrames(1);
    EXPECT_TRUE(IsNear(arm->Position(), {2, 0, 0}));
}

TEST_F(AnimatorTest, KeepsTimeAsItIsTold)
{
    animator->Play("Flash");
    animator->manualUpdate = true;
    // Under manualUpdate frames do not move the clip, only Advance does. Flash is 1 second long,
    // so its normalized time equals its seconds.
    scene.RunFrames(5);
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);

    animator->manualUpdate = false;
    // With the time scale at 0 the first five frames add nothing. The next five count real time,
    // 0.02 seconds each, and bring 0.25 to 0.35.
    Time::SetScale(0);
    scene.RunFrames(5);
    animator->unscaledTime = true;
    scene.RunFrames(5);
    EXPECT_NEAR(animator->NormalizedTime(), 0.35f, 0.001f);
}

TEST_F(AnimatorTest, StartsAfreshWithItsObjectButNotWithItsSwitch)
{
    animator->Play("Flash");
    // An unknown state is logged, and the current one plays on.
    animator->Play("Missing");
    EXPECT_EQ(scene.CountLogged("there is no state 'Missing'"), 1);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->StateName(), "Flash");
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST(Animator, MistakesInAControllerStopTheLoad)
{
    TestScene scene;
    for (const char* controller :
         {"start: Nowhere", "states: [{name: A}], transitions: [{to: A, when: [Speed >> 1]}]",
          "clips: [{tracks: [{rotation: [[0, 90]]}]}]", "clips: [{tracks: [{scale: [[1, 1], [0, 2]]}]}]"}) {
        // Each text is set between the braces of the controller, which are doubled for the format
        // call.
        EXPECT_THROW(scene.Load(fmt::format("- components: {{Animator: {{controller: {{{}}}}}}}", controller)),
                     Content::Error)
            << controller;
    }
}

TEST(InverseKinematics, HandAndHeadFollowTheirGoalsAndLetGo)
{
    TestScene scene;
    scene.Load(R"(
- name: Figure
  components: {Animator: {}}
  children:
    - {name: Head}
    - name: LeftArm
      children: [{name: Elbow, position: [0, -1, 0], children: [{name: LeftHand, position: [0, -1, 0]}]}]
)");
    InverseKinematics& ik = scene.At<Animator>("/Figure")->ik;
    const auto hand = scene.At("/Figure/LeftArm/Elbow/LeftHand");
    // The arm hangs down with two parts of length 1, so it reaches 2. The goal lies about 1.12
    // from the shoulder, near enough to be met exactly.
    ik.leftHand = {.position = {0.5f, 0, 1}, .positionWeight = 1};
    ik.lookAtPosition = {5, 0, 5};
    ik.lookAtWeight = 1;
    scene.RunFrames(3);
    EXPECT_TRUE(IsNear(hand->Position(), {0.5f, 0, 1}));
    EXPECT_NEAR(Yaw(scene.At("/Figure/Head")->Forward()), 45, 0.1f);

    // At weight 0 the goal is dropped within one frame, and the hand hangs at its rest again.
    ik.leftHand.positionWeight = 0;
    scene.RunFrames(1);
    EXPECT_TRUE(IsNear(hand->Position(), {0, -2, 0}));
}

TEST(ClipPlayer, PlaysAClipByNameAndHoldsItsEnd)
{
    TestScene scene;
    scene.Load(R"(
- name: Lid
  components:
    ClipPlayer: {clips: [{name: Open, tracks: [{rotation: [[0, 0, 0, 0], [0.5, 0, 90, 0]]}]}]}
)");
    const auto player = scene.At<ClipPlayer>("/Lid");
    player->Play("Open");
    // The clip lasts half a second, so the second half shows that its last key, a quarter turn to
    // the right, is held.
    scene.RunSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(IsNear(player->Owner().Forward(), WorldRight));
}

TEST(Curve, EasesBetweenKeysAlongTheirTangents)
{
    // A key is its time and value, then the slopes on its two sides, which are 0 when left out.
    const Curve flat{{{0, 1}, {2, 0}}};
    const Curve straight{{{0, 0, 2, 2}, {2, 4, 2, 2}}};
    EXPECT_FLOAT_EQ(flat.Evaluate(-1), 1);
    // A quarter of the way along, the flat ends give 1 - (3 * 0.0625 - 2 * 0.015625) = 0.84375,
    // where a straight line would give 0.875. Before the first key and after the last, the curve
    // holds their values.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.84375f);
    EXPECT_FLOAT_EQ(flat.Evaluate(3), 0);
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace Quorvath
