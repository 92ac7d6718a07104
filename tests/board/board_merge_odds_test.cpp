// The odds of a merge's extras, counted over many merges on the test world's seeded random
// source: the merge reward after one normal merge in twenty, the extra level after one super
// merge in five. The bounds lie four standard deviations out, so only a changed chance trips them.
#include <gtest/gtest.h>

#include <cmath>

#include "board_fixture.h"
#include "core/entry/merge_reward_manager_extension.h"
#include "core/entry/super_merge_manager_extension.h"

namespace pelorin {
namespace {

using testing::BoardFixture;

// Whether `hits` of `n` tries fit a chance `p` to within four standard deviations.
::testing::AssertionResult FitsChance(int hits, int n, double p) {
    double mean = n * p, sd = std::sqrt(n * p * (1 - p));
    if (std::abs(hits - mean) <= 4 * sd) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hits << " of " << n << " is far from " << p * 100 << " %";
}

TEST(BoardMergeOdds, OneNormalMergeInTwentyOffersTheReward) {
    BoardFixture f;
    int offers = 0;
    EntryToken reward = MergeRewardManagerExtension::Entry::Install({.MergeReward = [&](double, int) { ++offers; }});
    f.Start();
    constexpr int N = 1000;
    for (int i = 0; i < N; ++i) {
        f.PendingMerge();
        f.Board().NormalMerge();
        ASSERT_EQ(f.LevelAt(1, 0), 2);
        f.World().StepSeconds(0.6);
    }
    EXPECT_TRUE(FitsChance(offers, N, 0.05));
}

TEST(BoardMergeOdds, OneSuperMergeInFiveSkipsALevelAndNoneOffersTheReward) {
    BoardFixture f({.playerLevel = 6});
    int offers = 0, closed = 0;
    EntryToken reward = MergeRewardManagerExtension::Entry::Install({.MergeReward = [&](double, int) { ++offers; }});
    EntryToken super = SuperMergeManagerExtension::Entry::Install({.DisableHud = [&] { ++closed; }});
    f.Start();
    constexpr int N = 600;
    int skips = 0;
    for (int i = 0; i < N; ++i) {
        f.PendingMerge();
        f.Board().SuperMerge();
        int level = f.LevelAt(1, 0);
        ASSERT_TRUE(level == 2 || level == 3) << level;
        skips += level == 3;
        f.World().StepSeconds(0.6);
    }
    EXPECT_TRUE(FitsChance(skips, N, 0.20));
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(closed, N);
}

}  // namespace
}  // namespace pelorin
