/*
 * Puts character components into small scenes, drives them by fed input or direct calls, lets
 * simulated time pass and then checks health, animator states, camera places and events. Most
 * tests use an Arena, which brings a player and a follow camera and takes scene text for further
 * objects. Fed input stays down until 0 is fed, so later steps often lean on keys pressed earlier.
 * Event handlers append words to a string, so that one comparison checks both number and order.
 */
#include "arena.h"
#include "platform/animation/animator.h"
#include "platform/kits/character/actions/action_trigger.h"
#include "platform/kits/character/actions/player_actions.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/camera/target_lock.h"
#include "platform/kits/character/health/contact_damage.h"
#include "platform/kits/character/health/explosive.h"
#include "platform/kits/character/health/ragdoll.h"
#include "platform/kits/character/player/combat_input.h"
#include "platform/kits/character/ui/fading_canvas.h"
#include "platform/kits/character/ui/tab_bar.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Quorvath {
namespace {

// There is no expectation in here: each component just has to run with empty settings, with
// nothing else on its object, while all the keys are held and the device changes midway.
TEST(CharacterKit, EveryComponentRunsAloneWithItsDefaults)
{
    for (const char* type : {"Health",
                             "Character",
                             "Ragdoll",
                             "HitParticles",
                             "DestroyOnDeath",
                             "ContactDamage",
                             "Explosive",
                             "PadPointer",
                             "PlayerController",
                             "CombatInput",
                             "ShooterInput",
                             "GameController",
                             "FollowCamera",
                             "TargetLock",
                             "FaceTarget",
                             "MeleeWeapon",
                             "Gun",
                             "AmmoPouch",
                             "Arsenal",
                             "Holster",
                             "Backpack",
                             "InventoryWindow",
                             "ItemCollection",
                             "ActionTrigger",
                             "PlayerActions",
                             "AiController",
                             "CombatAi",
                             "MeleeAi",
                             "ShooterAi",
                             "AiStateMachine",
                             "PatrolRoute",
                             "TabButton",
                             "TabBar",
                             "FadingCanvas",
                             "PlayerHud"}) {
        SCOPED_TRACE(type);
        TestScene scene;
        // The doubled braces are fmt escapes, so for Gun the scene reads "- {name: Thing,
        // components: {Gun: {}}}".
        scene.Load(fmt::format("- {{name: Thing, components: {{{}: {{}}}}}}", type));
        for (const char* key : {"W", "Space", "Mouse0", "Mouse1", "Q", "E", "R"})
            Input::Feed(InputDevice::Keyboard, key, 1);
        scene.RunFrames(2);
        for (const char* operation : {"Attack", "Shoot", "Activate", "Open", "FadeOut", "Reset", "Save", "Load"})
            scene.At("/Thing")->SendMessage(operation);
        Input::SetDevice(InputDevice::Joystick);
        scene.RunSeconds(0.5);
    }
}

TEST(CharacterKit, DeathIsAnnouncedOncePerLifeAndAfterTheHit)
{
    TestScene scene;
    const auto health = scene.Add<Health>();
    std::string story;
    health->onReceiveDamage.Add([&] { story += "hit "; });
    health->onDead.Add([&] { story += "dead "; });

    health->Hurt(0);
    // 250 is more than the whole health, which stops at 0, and the hit is told before the death.
    // The hit of 0 before it adds no word.
    health->Hurt(250);
    // A further hit, a second death and healing all pass a dead character by: no word is added and
    // health stays 0.
    health->Hurt(5);
    health->SetDead(true);
    health->AddHealth(10);
    EXPECT_EQ(health->currentHealth, 0);
    // ResetHealth begins a new life, so the next death is told again. SetDead kills without a hit,
    // hence "dead" alone.
    health->ResetHealth();
    health->SetDead(true);
    EXPECT_EQ(story, "hit dead dead ");
}

TEST(CharacterKit, TheGamesOwnStatesPlayUntilTheyEndOrThePlayerMoves)
{
    Arena arena;
    Animator& animator = *arena.player->animator;
    // Each call runs on from where the last one stopped, so the times add up: Wave is looked at
    // after 0.9 s and again after 1.1 s.
    const auto stateAfter = [&](double seconds) {
        arena.RunSeconds(seconds);
        return animator.StateName();
    };

    animator.Play("Wave");
    EXPECT_EQ(stateAfter(0.9), "Wave");
    EXPECT_EQ(stateAfter(0.2), "Idle");
    animator.Play("Sit");
    EXPECT_EQ(stateAfter(3), "Sit");
    Input::Feed(InputDevice::Keyboard, "W", 1);
    Input::Feed(InputDevice::Keyboard, "LeftShift", 1);
    EXPECT_EQ(stateAfter(0.1), "Run") << "stands in for the missing Sprint";
    // The keys stay down for the rest of the test, so Run is the state to come back to once Hit
    // has ended, between 0.2 and 0.4 s after the blow.
    arena.player->Hurt(1);
    EXPECT_EQ(stateAfter(0.2), "Hit");
    EXPECT_EQ(stateAfter(0.2), "Run");
    arena.player->SetDead(true);
    EXPECT_EQ(stateAfter(2), "Dead");
    // Hiding and showing the object must not stand the dead up again, neither in the animator's
    // state nor in the pose: the figure's up axis has a y of 1 standing and 0 lying flat.
    arena.player->Owner().SetActive(false);
    arena.player->Owner().SetActive(true);
    EXPECT_EQ(stateAfter(1), "Dead");
    EXPECT_LT(arena.At("/Player/Figure")->Up().y, 0.01) << "still lies down after being hidden";
    arena.player->ResetHealth();
    EXPECT_EQ(stateAfter(0.1), "Run");
}

TEST(CharacterKit, ThePlayersAnimatorParametersFollowWhatItDoes)
{
    Arena arena;
    const Animator& animator = *arena.player->animator;
    arena.RunSeconds(0.5);
    EXPECT_TRUE(animator.GetBool("IsGrounded"));
    EXPECT_EQ(animator.GetFloat("InputMagnitude"), 0);

    Input::Feed(InputDevice::Keyboard, "D", 1);
    // One frame is too short for the turn. The parameters are measured against where the body
    // faces, so the input shows as horizontal first and becomes vertical as the player turns
    // towards it.
    arena.RunFrames(1);
    EXPECT_FLOAT_EQ(animator.GetFloat("InputMagnitude"), 1);
    EXPECT_GT(animator.GetFloat("InputHorizontal"), 0.9f) << "to its right before it turns";
    arena.RunSeconds(0.5);
    EXPECT_NEAR(animator.GetFloat("InputVertical"), 1, 0.01) << "ahead once it has turned";
    EXPECT_NEAR(animator.GetFloat("InputHorizontal"), 0, 0.01);
    Input::Feed(InputDevice::Keyboard, "D", 0);

    arena.Press("Space");
    EXPECT_FALSE(animator.GetBool("IsGrounded"));
    EXPECT_GT(animator.GetFloat("VerticalVelocity"), 0);
    arena.RunSeconds(0.4);
    EXPECT_LT(animator.GetFloat("VerticalVelocity"), 0);
    arena.RunSeconds(1);
    EXPECT_TRUE(animator.GetBool("IsGrounded"));
    EXPECT_EQ(animator.GetFloat("VerticalVelocity"), 0);
    EXPECT_EQ(animator.GetFloat("InputMagnitude"), 0);

    Input::Feed(InputDevice::Keyboard, "W", 1);
    arena.RunFrames(1);
    // W is still down and no frame runs before the checks, so disabling the player has to clear
    // the parameters itself.
    arena.player->SetEnabled(false);
    EXPECT_FALSE(animator.GetBool("IsGrounded")) << "carried, as in a car";
    EXPECT_EQ(animator.GetFloat("InputMagnitude"), 0);
    arena.player->SetEnabled(true);
    Input::Feed(InputDevice::Keyboard, "W", 0);
    arena.RunFrames(1);
    EXPECT_TRUE(animator.GetBool("IsGrounded"));
}

TEST(CharacterKit, ActionTriggersTellOfThePlayerEvenWhenDisabledOrGoneAndActOnlyWhenEnabled)
{
    Arena arena(R"(
- {name: Door, position: [0, 1, 9], components: {SphereCollider: {isTrigger: true}, ActionTrigger: {endsManually: true}}}
)");
    // The sensor hangs on the player and reaches 12 m, so it overlaps the door even from z = 0,
    // about 9 m away. The "out" expected there shows that a trigger carried by the player does not
    // count as the player.
    Object::Create("Sensor", arena.player->Owner())->Add<SphereCollider>([](SphereCollider& sensor) {
        sensor.isTrigger = true;
        sensor.radius = 12;
    });
    const auto door = arena.At<ActionTrigger>("/Door");
    std::string story;
    door->onPlayerEnter.Add([&] { story += "in "; });
    door->onPressAction.Add([&] { story += "act "; });
    door->onPlayerExit.Add([&] { story += "out "; });
    door->onOutOfReach.Add([&] { story += "gone "; });
    // Two frames let the overlap be noticed before E is pressed. Taking the story empties it, so
    // each check sees just what its own step added.
    const auto pressAt = [&](float z) {
        arena.player->Owner().SetPosition({0, 0, z});
        arena.RunFrames(2);
        arena.Press("E");
        return std::exchange(story, "");
    };

    door->SetEnabled(false);
    EXPECT_EQ(pressAt(9), "in ");
    EXPECT_EQ(pressAt(0), "out gone ");
    door->SetEnabled(true);
    // As the door has endsManually, this action goes on until FinishAction, and a second E in the
    // meantime does nothing.
    EXPECT_EQ(pressAt(9), "in act ");
    EXPECT_EQ(pressAt(9), "") << "the action still holds the player";
    arena.At<PlayerActions>("/Player")->FinishAction();
    arena.At<CombatInput>("/Player")->LockMelee(true);
    EXPECT_EQ(pressAt(9), "") << "a menu is open";
    // Deactivating the door raises onOutOfReach but not onPlayerExit. Activating it with the
    // player still inside counts as a new arrival, while the melee lock still holds the action
    // back.
    door->Owner().SetActive(false);
    EXPECT_EQ(pressAt(9), "gone ");
    door->Owner().SetActive(true);
    EXPECT_EQ(pressAt(9), "in ");
    Destroy(door->Owner());
    EXPECT_EQ(pressAt(9), "gone ") << "its prompt goes with it";
}

TEST(CharacterKit, LockOnTakesTheMiddleTargetInSightAndTheCameraFollowsIt)
{
    // Seen from the origin along z, Left stands at -45 degrees and Middle at 14. Far is dead ahead
    // but 25 m off, and the wall at x = 4 covers Hidden at x = 8, so two candidates remain.
    Arena arena(R"(
- {template: templates/body, name: Left, position: [-8, 0, 8], components: {MeleeAi: {}}}
- {template: templates/body, name: Middle, position: [2, 0, 8], components: {MeleeAi: {}}}
- {template: templates/body, name: Far, position: [0, 0, 25], components: {MeleeAi: {}}}
- {template: templates/body, name: Hidden, position: [8, 0, 0], components: {MeleeAi: {}}}
- {name: Wall, position: [4, 1, 0], components: {BoxCollider: {size: [1, 4, 2]}}}
)");
    const auto lock = arena.At<TargetLock>("/Player");
    lock->InitTargeting();
    lock->UpdateTargeting(true);
    EXPECT_EQ(lock->currentTarget->Name(), "Middle");
    // From Middle the step can lead to Left alone. The target has changed as soon as the routine
    // is started, before a frame runs.
    lock->Start("ChangeTarget", lock->ChangeTarget(1));
    EXPECT_EQ(lock->currentTarget->Name(), "Left");

    const auto camera = arena.At<FollowCamera>("/Follow Camera");
    camera->Lock(lock->currentTarget, 0, 0.5f);
    arena.RunSeconds(1);
    EXPECT_NEAR(DeltaAngle(0, Yaw(camera->Owner().Forward())), -45, 1);

    arena.At<Health>("/Left")->SetDead(true);
    EXPECT_FALSE(lock->IsTargetAlive());
    lock->UpdateTargeting(true);
    EXPECT_EQ(lock->currentTarget->Name(), "Middle");
}

TEST(CharacterKit, TheCameraRisesOverSomeoneOrSomethingLowBetweenItAndThePlayerAndComesInOnlyWhileAiming)
{
    // The camera circles a point 1.6 m over the player's feet, 4.5 m away; aiming, 2 m away. Cars are walls to it and
    // are risen over as people are.
    constexpr const char* behind = "- {template: templates/body, name: Behind, position: [0, 0, -1.5]}";
    // The heights bound the camera's y, the distances its way from the pivot.
    struct Case {
        const char* objects;
        bool isAiming;
        float minHeight, maxHeight, minDistance, maxDistance;
    };
    // The first row is the undisturbed view. The wall's near face is at z = -2.25 and its top at 5
    // m, too high to rise over, so the camera comes in to 2.3 m or less, and the body beyond must
    // not lift it above 2 m. The barrel's top, at 1 m, is below the pivot, yet the hidden legs are
    // reason enough to rise.
    const Case cases[] = {
        {"", false, 2, 2.3f, 4.4f, 4.6f},
        {behind, false, 3, 6, 4.4f, 4.6f},
        {"- {template: templates/body, name: Close, position: [0.3, 0, -0.8]}", false, 3, 6, 4.4f, 4.6f},
        {R"(
- {name: Wall, position: [0, 1, -2.5], components: {BoxCollider: {size: [8, 8, 0.5]}}}
- {template: templates/body, name: Beyond, position: [0, 0, -3.5]}
)",
         false, 1.6f, 2, 1.5f, 2.3f},
        {behind, true, 1.5f, 1.8f, 0.3f, 1.4f},
        // A bird flies through the arm, above the sights: too small to hide anyone.
        {"- {name: Bird, layer: Enemy, position: [0.25, 2.17, -2.23], components: {CapsuleCollider: {height: 0.36, "
         "radius: 0.16}}}",
         false, 2, 2.3f, 4.4f, 4.6f},
        {"- {name: Bird, layer: Enemy, position: [0.29, 2.01, -0.9], components: {SphereCollider: {radius: 0.15}}}",
         true, 1.7f, 1.95f, 1.9f, 2.2f},
        // A barrel hides his legs, a van beside him would push the camera in so close that it sees only its roof.
        {"- {name: Barrel, position: [0, 0.5, -1.2], components: {BoxCollider: {size: [1, 1, 0.6]}}}", false, 2.5f, 4,
         4.4f, 4.6f},
        {"- {name: Van, layer: Vehicle, position: [0, 1, -2.5], components: {BoxCollider: {size: [4, 2, 1.8]}}}", false,
         2.5f, 5, 4.4f, 4.6f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.objects);
        Arena arena(test.objects);
        const Ref<FollowCamera> camera = arena.At<FollowCamera>("/Follow Camera");
        // Vehicle is in both masks, so a van could be stopped at like a wall or risen over like a
        // person; the last case expects the second.
        camera->obstacles = LayerMask::Of(Layers::Default, Layers::Vehicle);
        camera->people = LayerMask::Of(Layers::Enemy, Layers::CompanionAI, Layers::Vehicle);
        if (test.isAiming)
            camera->ChangeState(FollowCamera::AimingState, false);
        arena.RunSeconds(1);
        const Vec3 eye = camera->Owner().Position();
        const Vec3 pivot = arena.player->Owner().Position() + WorldUp * 1.6f;
        EXPECT_GE(eye.y, test.minHeight);
        EXPECT_LE(eye.y, test.maxHeight);
        EXPECT_GE(Distance(eye, pivot), test.minDistance);
        EXPECT_LE(Distance(eye, pivot), test.maxDistance);
        // Nothing stands in the sight of the player's head or of his legs above the knee.
        for (const float below : {0.0f, 1.1f})
            EXPECT_FALSE(Physics::Linecast(eye, pivot - WorldUp * below,
                                           {LayerMask::Of(Layers::Default, Layers::Enemy, Layers::Vehicle)}));
    }
}

TEST(CharacterKit, TheCameraLooksDownOnAKnockedDownPlayerFromOverHisBodyAndComesBackAsHeGetsUp)
{
    // In the open, and with a wall behind him that pushes the camera in.
    for (const char* objects :
         {"", "- {name: Wall, position: [0, 1, -3.5], components: {BoxCollider: {size: [8, 8, 0.5]}}}"}) {
        SCOPED_TRACE(objects);
        Arena arena(objects);
        const Object& eye = *arena.At("/Follow Camera");
        const Ref<Ragdoll> ragdoll = arena.player->Owner().Get<Ragdoll>();
        ragdoll->KnockDown();
        arena.RunSeconds(1);
        ASSERT_TRUE(ragdoll->IsDown());
        const Object& figure = *ragdoll->figure;
        // Feet, middle and head, measured along the figure's own up axis, which now lies flat.
        // Half the view is 30 degrees: the ends must be within 27 of its centre, the middle within
        // 12.
        for (const float along : {0.0f, 0.9f, 1.7f}) {
            const Vec3 point = figure.Position() + figure.Up() * along;
            SCOPED_TRACE(along);
            EXPECT_GE(Distance(eye.Position(), point), 2.0f);
            // Well within the view, which is 60 degrees high.
            EXPECT_LE(Angle(point - eye.Position(), eye.Forward()), along == 0.9f ? 12 : 27);
        }
        // By 3.5 s after the fall he is up, and the camera is back under the 2.3 m that bounds the
        // undisturbed view in the test above.
        arena.RunSeconds(2.5);
        EXPECT_FALSE(ragdoll->IsDown());
        EXPECT_LE(eye.Position().y, 2.3f);
    }
}

TEST(CharacterKit, BlastsFadeWithDistanceAndContactHurtsAtIntervals)
{
    Arena arena(R"(
- {name: Bomb, position: [3.35, 1, 0], components: {Explosive: {damage: 60, radius: 6}}}
- {name: Fire, active: false, components: {SphereCollider: {isTrigger: true}, ContactDamage: {damage: 5}}}
)");
    arena.At<Explosive>("/Bomb")->Activate();
    // The second call changes nothing: a bomb goes off once, or twice the damage would be missing
    // below.
    arena.At<Explosive>("/Bomb")->Activate();
    // The player loses 30 of the bomb's 60. With a linear fade over 6 m that is the damage at 3 m,
    // slightly nearer than the 3.35 m to the player's middle.
    EXPECT_NEAR(arena.player->currentHealth, 70, 0.5);
    EXPECT_FALSE(arena.player->CanAct());
    arena.RunSeconds(3.1);
    EXPECT_TRUE(arena.player->CanAct());
    EXPECT_FALSE(FindByName("Bomb"));

    // The fire is kept inactive until the blast has been checked, so that the two harms do not
    // mix. In 2.5 s it takes 15, which is three hits of 5: more than one at entry, far fewer than
    // one a frame.
    arena.At("/Fire")->SetActive(true);
    arena.RunSeconds(2.5);
    EXPECT_NEAR(arena.player->currentHealth, 55, 0.5);
}

TEST(CharacterKit, AMovingBodyHurtsWhomItHitsAndNotWhomItsSensorSees)
{
    Arena arena(R"(
- name: Car
  layer: Vehicle
  position: [0, 0.6, 8]
  components: {BoxCollider: {}, RigidBody: {useGravity: false}, ContactDamage: {damage: 40, knocksDown: true}}
  children: [{name: Sensor, components: {SphereCollider: {isTrigger: true, radius: 10}}}]
)");
    // The car's sensor, 10 m in radius and 8 m away, already covers the player and must not hurt.
    EXPECT_EQ(arena.player->currentHealth, 100);
    // At 10 m/s the car covers the 8 m within the second. A single hit of 40 is expected, however
    // many frames the two touch.
    arena.At<RigidBody>("/Car")->SetVelocity({0, 0, -10});
    arena.RunSeconds(1);
    EXPECT_EQ(arena.player->currentHealth, 60);
    EXPECT_FALSE(arena.player->CanAct());
}

TEST(CharacterKit, AnAxisReadsAsTwoButtons)
{
    TestScene scene;
    const GenericInput next{"X", "RightAnalogHorizontal", "X", true};
    // Both inputs read the same axis. The extra true gives this one the negative half, so -1
    // presses it and leaves next alone.
    const GenericInput previous{"Z", "RightAnalogHorizontal", "Z", true, true};
    Input::Feed(InputDevice::Joystick, "RightAnalogHorizontal", -1);
    scene.RunFrames(1);
    EXPECT_TRUE(previous.WasPressed());
    EXPECT_FALSE(next.WasPressed());
    // The stick is still held over, but WasPressed is true just for the frame in which the press
    // begins.
    scene.RunFrames(1);
    EXPECT_FALSE(previous.WasPressed());
}

TEST(CharacterKit, TabsFollowTheirList)
{
    TestScene scene;
    scene.Load(R"(
- {name: Bar, components: {TabBar: {tabs: [/A, /B]}}}
- {name: A, components: {Button: {}, TabButton: {window: Page}}, children: [{name: Page}]}
- {name: B, components: {Button: {}, TabButton: {window: Page}}, children: [{name: Page}]}
)");
    scene.RunFrames(1);
    EXPECT_FALSE(scene.At("/B/Page")->IsActive());

    const auto bar = scene.At<TabBar>("/Bar");
    // Removing A moves B from index 1 to 0. A press on A, which no longer belongs to the bar, must
    // neither change the index nor bring its page back.
    bar->tabs.erase(bar->tabs.begin());
    scene.At<Button>("/B")->Activate();
    scene.At<Button>("/A")->Activate();
    EXPECT_EQ(bar->selectedIndex, 0);
    EXPECT_FALSE(scene.At("/A/Page")->IsActive());
    EXPECT_TRUE(scene.At("/B/Page")->IsActive());
}

TEST(CharacterKit, CanvasFadesWhileTheGameIsPaused)
{
    TestScene scene;
    const auto canvas = scene.Add<FadingCanvas>([](FadingCanvas& made) {
        made.startsHidden = true;
        made.fadeTime = made.holdTime = 1;
    });
    // Scale 0 stops game time, so the canvas has to count real time.
    Time::SetScale(0);
    canvas->FadeIn();
    // One value for each half second: up during the first second, held at 1 until 2 s, then down
    // by itself to 0 at 3 s.
    for (const float alpha : {0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f}) {
        scene.RunSeconds(0.5);
        EXPECT_NEAR(canvas->Owner().Get<CanvasGroup>()->alpha, alpha, 0.05);
    }
}

}  // namespace
}  // namespace Quorvath
