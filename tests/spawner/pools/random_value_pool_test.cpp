/*
 * Checks how a pool of random numbers lends out its values. GenerateValues draws the free values,
 * FindValue takes the largest free one not above a probability, and ReturnValue accepts what is
 * held and puts it back among the free ones. A Claim does the same by scope. PoolHolding builds
 * pools with known contents, so that exact results can be compared; the other tests fill the pool
 * at random or leave it empty.
 */
#include "spawner/pools/random_value_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/test_scene.h"

namespace Quorvath {
namespace {

using Values = std::vector<std::uint32_t>;

/// A pool whose free values are exactly `values`, each drawn alone into its room.
RandomValuePool PoolHolding(const Values& values)
{
    RandomValuePool pool;
    // Starting from a pool of size 0 and raising PoolSize by hand gives GenerateNewValue exactly
    // as much room as there are values.
    pool.GenerateValues(0);
    pool.PoolSize = static_cast<std::uint32_t>(values.size());
    for (const std::uint32_t value : values) {
        // With both ends of the range equal, the draw has a single possible result.
        pool.MinValue = value;
        pool.MaxValue = value;
        pool.GenerateNewValue();
    }
    // Otherwise the range would stay at the last value, 7 to 7 for {90, 40, 40, 7}.
    pool.MinValue = 1;
    pool.MaxValue = 100;
    return pool;
}

TEST(SpawnerChancePool, FindsNothingBeforeItIsFilled)
{
    TestScene scene;
    RandomValuePool pool;
    // Starts above zero to show that a failed search overwrites it with 0.
    std::uint32_t found = 7;
    EXPECT_FALSE(pool.FindValue(100, found));
    EXPECT_EQ(found, 0u);
    EXPECT_FALSE(pool.ReturnValue(50));
}

TEST(SpawnerChancePool, TakesTheLargestFreeValueNotAboveTheProbability)
{
    TestScene scene;
    RandomValuePool pool;
    pool.GenerateValues(100);
    const Values free = pool.FreeValues();
    ASSERT_EQ(free.size(), 100u);
    // Read backwards the list must ascend, so it runs from largest to smallest, and equal values
    // may stand side by side.
    EXPECT_TRUE(std::is_sorted(free.rbegin(), free.rend()));
    for (const std::uint32_t value : free) {
        EXPECT_GE(value, 1u);
        EXPECT_LE(value, 100u);
    }

    const std::uint32_t probability = 50;
    std::uint32_t expected = 0;
    for (const std::uint32_t value : free)
        if (value <= probability && value > expected)
            expected = value;
    std::uint32_t found = 0;
    ASSERT_TRUE(pool.FindValue(probability, found));
    EXPECT_EQ(found, expected);
    EXPECT_EQ(pool.FreeCount(), 99u);
    EXPECT_TRUE(pool.IsHeld(found));
}

TEST(SpawnerChancePool, TakesOneOfEqualValuesAndFailsBelowTheSmallest)
{
    TestScene scene;
    RandomValuePool pool = PoolHolding({90, 40, 40, 7});
    EXPECT_EQ(pool.FreeValues(), (Values{90, 40, 40, 7}));
    // No room is left for a value that was never taken.
    pool.GenerateNewValue();
    EXPECT_EQ(pool.FreeCount(), 4u);

    // The rows share one pool and depend on their order: 50 passes over 90 and takes one of the
    // two 40s, 5 is below the smallest value 7, 100 takes 90, and 7 takes its equal, leaving 40.
    const struct {
        std::uint32_t probability;
        bool succeeds;
        std::uint32_t found;
        Values left;
    } cases[] = {
        {50, true, 40, {90, 40, 7}},
        {5, false, 0, {90, 40, 7}},
        {100, true, 90, {40, 7}},
        {7, true, 7, {40}},
    };
    for (const auto& [probability, succeeds, expected, left] : cases) {
        std::uint32_t found = 1234;
        EXPECT_EQ(pool.FindValue(probability, found), succeeds) << probability;
        EXPECT_EQ(found, expected) << probability;
        EXPECT_EQ(pool.FreeValues(), left) << probability;
    }
}

TEST(SpawnerChancePool, EveryValueTakenComesBackOnce)
{
    TestScene scene;
    RandomValuePool pool;
    pool.GenerateValues(50);
    Values taken;
    std::uint32_t found = 0;
    // The values are at most 100, so a search with 100 must succeed while one is free.
    while (pool.FreeCount() > 0) {
        ASSERT_TRUE(pool.FindValue(100, found));
        taken.push_back(found);
    }
    EXPECT_EQ(pool.HeldCount(), 50u);
    EXPECT_TRUE(pool.ReturnValue(taken.back()));
    EXPECT_EQ(pool.FreeValues(), Values{taken.back()});

    RandomValuePool twins = PoolHolding({70, 70, 20});
    for (int count = 0; count < 3; ++count)
        ASSERT_TRUE(twins.FindValue(100, found));
    // 70 was handed out twice, so two returns are accepted and the third is refused.
    const struct {
        std::uint32_t value;
        bool accepted;
    } returns[] = {{70, true}, {70, true}, {70, false}, {20, true}, {20, false}};
    for (const auto& [value, accepted] : returns)
        EXPECT_EQ(twins.ReturnValue(value), accepted) << value;
    EXPECT_EQ(twins.FreeValues(), (Values{70, 70, 20}));
    EXPECT_EQ(twins.HeldCount(), 0u);
}

TEST(SpawnerChancePool, RefusesWhatItNeverHandedOut)
{
    TestScene scene;
    RandomValuePool pool = PoolHolding({60, 30});
    std::uint32_t found = 0;
    ASSERT_TRUE(pool.FindValue(100, found));
    ASSERT_EQ(found, 60u);
    // 30 is still free and 59 lies in the range but was not handed out; being a plausible number
    // is not enough.
    for (const std::uint32_t never : {0u, RandomValuePool::UnpooledValue, 101u, 30u, 59u})
        EXPECT_FALSE(pool.ReturnValue(never)) << never;
    EXPECT_EQ(pool.FreeValues(), Values{30});
    EXPECT_TRUE(pool.ReturnValue(60));
    EXPECT_FALSE(pool.ReturnValue(60));
    EXPECT_EQ(pool.FreeValues(), (Values{60, 30}));
}

TEST(SpawnerChancePool, AnEmptyPoolRollsAndTakesNothing)
{
    TestScene scene;
    RandomValuePool pool;
    pool.GenerateValues(0);
    int successes = 0;
    constexpr int Tries = 2000;
    constexpr std::uint32_t Probability = 30;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        std::uint32_t found = 0;
        if (pool.FindValue(Probability, found)) {
            ++successes;
            EXPECT_GE(found, 1u);
            EXPECT_LE(found, Probability);
            // It was not taken from the pool, so the pool does not take it back.
            EXPECT_FALSE(pool.ReturnValue(found));
        } else {
            EXPECT_EQ(found, 0u);
        }
    }
    // That is 600 successes expected from 2000 tries, give or take 100, about five standard
    // deviations of independent rolls.
    EXPECT_NEAR(successes, Tries * 0.3, Tries * 0.05);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST(SpawnerChancePool, AnUnkeptClaimGoesBackAndAKeptOneIsHeld)
{
    TestScene scene;
    RandomValuePool pool;
    pool.GenerateValues(20);
    {
        const RandomValuePool::Claim claim = pool.ClaimValue(100);
        ASSERT_TRUE(claim);
        EXPECT_EQ(pool.FreeCount(), 19u);
    }
    EXPECT_EQ(pool.FreeCount(), 20u);
    EXPECT_EQ(pool.HeldCount(), 0u);

    RandomValuePool::Claim claim = pool.ClaimValue(100);
    const std::uint32_t kept = claim.Keep();
    // Keep has already ended the claim, so this must not give the value back.
    claim.Return();
    EXPECT_EQ(pool.HeldCount(), 1u);
    EXPECT_TRUE(pool.ReturnValue(kept));
    EXPECT_FALSE(pool.ClaimValue(0));
}

TEST(SpawnerChancePool, ANewDrawForgetsTheValuesHeldBeforeIt)
{
    TestScene scene;
    RandomValuePool pool;
    pool.GenerateValues(5);
    std::uint32_t found = 0;
    ASSERT_TRUE(pool.FindValue(100, found));
    pool.GenerateValues(5);
    // Refused even if the second draw produced the same number, since that one is free, not held.
    EXPECT_FALSE(pool.ReturnValue(found));
    EXPECT_EQ(pool.FreeCount(), 5u);
}

}  // namespace
}  // namespace Quorvath
