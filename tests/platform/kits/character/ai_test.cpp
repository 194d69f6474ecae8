/*
 * Lets computer-controlled characters live in an Arena and judges them by where they go and whom
 * they hurt. Behaviour comes from an AI component and an AiStateMachine on the same object, so the
 * tests set up a situation, run frames and look at positions and health. Waiting is done in loops
 * with a limit, so a character that does nothing fails a test instead of hanging it.
 */
#include "arena.h"
#include "platform/kits/character/ai/ai_state_machine.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/character/weapons/gun.h"
#include "support/allocations.h"

namespace Quorvath {
namespace {

TEST(CharacterAi, WalksItsRouteAndIsAsNewAfterAPoolsReset)
{
    Arena arena(R"(
- {name: Route, components: {PatrolRoute: {}}, children: [{name: A, position: [9, 0, 9]}, {name: B, position: [15, 0, 9]}]}
- template: templates/body
  name: Guard
  position: [9, 0, 7]
  components: {MeleeAi: {patrolRoute: /Route}, AiStateMachine: {restTime: 0}, Ragdoll: {}}
)");
    const auto guard = arena.At<MeleeAi>("/Guard");
    // Gives up after 400 frames, which is 8 seconds at 50 frames a second.
    const auto reaches = [&](Vec3 point) {
        for (int frame = 0; frame < 400 && Distance(guard->Owner().Position(), point) > 1; ++frame)
            arena.RunFrames(1);
        return Distance(guard->Owner().Position(), point) <= 1;
    };
    EXPECT_TRUE(reaches({15, 0, 9}));
    EXPECT_TRUE(reaches({9, 0, 9}));

    // Damage with a sender turns the guard from its route towards the player at the origin.
    guard->TakeDamage({.value = 10, .sender = arena.player->Owner()});
    EXPECT_TRUE(reaches({1.2f, 0, 1.2f}));
    // The guard dies before landing a blow, and the two seconds that follow show that it strikes
    // none when dead.
    guard->SetHealth(0);
    arena.RunSeconds(2);
    EXPECT_EQ(arena.player->currentHealth, 100);

    // Reuse as by a pool: moved while switched off, then health and state machine are reset. The
    // guard must forget both death and grudge and take up its route again.
    guard->Owner().SetActive(false);
    guard->Owner().SetPosition({20, 0, 9});
    guard->Owner().SetActive(true);
    guard->ResetHealth();
    arena.At<AiStateMachine>("/Guard")->Reset();
    EXPECT_TRUE(reaches({15, 0, 9}));
    EXPECT_TRUE(reaches({9, 0, 9}));
}

TEST(CharacterAi, AttacksAVehicleAndSparesItsOwnKind)
{
    Arena arena(R"(
- {name: Car, layer: Vehicle, position: [10, 0.8, 10], components: {BoxCollider: {size: [2, 1.6, 5]}, Health: {}}}
- {template: templates/body, name: Thug, position: [10, 0, 20], components: {MeleeAi: {currentTarget: /Car}, AiStateMachine: {}}}
- {template: templates/body, name: Shooter, position: [-10, 0, 0], components: {ShooterAi: {currentTarget: /Player}, Gun: {}}}
- {template: templates/body, name: Passerby, position: [-5, 0, 0], components: {AiController: {}}}
)");
    // The passerby stands at -5, right between the shooter at -10 and the player at 0.
    arena.At<ShooterAi>("/Shooter")->Attack();
    arena.RunSeconds(4);
    // Shows that a round did leave the gun, so the passerby's full health is not owed to a silent
    // one.
    EXPECT_EQ(arena.At<Gun>("/Shooter")->loaded, 11);
    EXPECT_EQ(arena.At<Health>("/Passerby")->currentHealth, 100);
    EXPECT_LT(arena.At<Health>("/Car")->currentHealth, 100);
}

TEST(CharacterAi, LeavesAloneForAWhileOneWhomItSawDieUnlessHeHurtsIt)
{
    Arena arena(R"(
- {template: templates/body, name: Thug, position: [0, 0, 4], components: {MeleeAi: {}, AiStateMachine: {noticedTags: [Player]}}}
)");
    const auto thug = arena.At<MeleeAi>("/Thug");
    // The player must be at full health when this is called, or it returns true after the first
    // frame.
    const auto hurtsWithin = [&](float seconds) {
        for (int frame = 0; frame < seconds * 50; ++frame) {
            arena.RunFrames(1);
            if (arena.player->currentHealth < 100)
                return true;
        }
        return false;
    };
    const auto fells = [&] {
        // With one point of health left, the first blow kills.
        arena.player->SetHealth(1);
        for (int frame = 0; frame < 250 && !arena.player->IsDead(); ++frame)
            arena.RunFrames(1);
        // Gives the thug time to take in the death before the player is revived.
        arena.RunSeconds(1);
        return arena.player->IsDead();
    };
    ASSERT_TRUE(fells());

    // Revived where he fell, he is left alone until the thug's mourning is over, and then set upon again.
    arena.player->ResetHealth();
    // The truce outlasts 17 seconds from the revival and is over by 22.
    EXPECT_FALSE(hurtsWithin(17));
    EXPECT_TRUE(hurtsWithin(5));

    ASSERT_TRUE(fells());
    arena.player->ResetHealth();
    EXPECT_FALSE(hurtsWithin(3));
    thug->TakeDamage({.value = 10, .sender = arena.player->Owner()});
    EXPECT_TRUE(hurtsWithin(3));
}

TEST(CharacterAi, WanderingAndChasingAllocateNothing)
{
    // No one here has the tag Boss, so the wanderer is not distracted. At a runSpeed of 0.5 the
    // other, some 35 metres away, is still chasing when the test ends.
    Arena arena(R"(
- {template: templates/body, position: [9, 0, 9], components: {AiController: {patrolStyle: Wander}, AiStateMachine: {noticedTags: [Boss]}}}
- template: templates/body
  position: [-25, 0, 25]
  components: {MeleeAi: {runSpeed: 0.5, currentTarget: /Player}, AiStateMachine: {}}
)");
    // The first 15 seconds let buffers grow to their full size before counting begins.
    arena.RunSeconds(15);
    const std::int64_t before = AllocationCount();
    arena.RunSeconds(15);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace Quorvath
