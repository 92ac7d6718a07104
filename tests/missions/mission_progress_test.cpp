// Mission progress: counting each kind, completing and claiming once, the next stage, the player
// level a stage opens at, the daily restart at local midnight, and what a restart keeps.
#include <gtest/gtest.h>

#include "localization/application_language.h"
#include "missions/mission_fixture.h"

namespace pelorin {
namespace {

using testing::MissionFixture;
using List = MissionList;

TEST_F(MissionFixture, DescriptionsFillTheirNumbersInOrder) {
    ApplicationLanguage::Text_description_mission_own_item = "Own {0} planes of level {1}";
    ApplicationLanguage::Text_description_mission_merge = "Merge {0} times";
    ApplicationLanguage::Text_description_mission_get_bonus = "{0}} bonuses {";  // bad braces
    MissionData::MissionProperty stage = testing::Stage(0, 1, 5, 12, {});
    EXPECT_EQ(MissionManager::GetDescription(MissionId::OwnItem, stage), "Own 5 planes of level 12");
    EXPECT_EQ(MissionManager::GetDescription(MissionId::Merge, stage), "Merge 5 times");
    EXPECT_EQ(MissionManager::GetDescription(MissionId::GetBonus, stage), "5} bonuses {");
    EXPECT_EQ(MissionManager::GetDescription(MissionId::None, stage), "");
    EXPECT_EQ(MissionManager::GetDescription(static_cast<MissionId>(9), stage), "");
}

TEST_F(MissionFixture, EachKindCountsItsOwnEventsUpToTheTargetOfAnOpenStage) {
    MissionManager& m = Start();
    Post(MissionId::Merge, 2);
    Post(MissionId::GetBonus);
    EXPECT_EQ(m.GetProgress(List::Daily, 0), 2);
    EXPECT_EQ(m.GetProgress(List::Normal, 0), 1);
    // Opens at player level 2: below it, merges are not counted and it shows where it opens.
    EXPECT_FALSE(m.IsOffered(List::Normal, 1));
    EXPECT_EQ(m.GetProgress(List::Normal, 1), 0);

    Post(MissionId::Merge, 5);
    EXPECT_EQ(m.GetProgress(List::Daily, 0), 3) << "progress stops at the target";
    EXPECT_TRUE(m.IsCompleted(List::Daily, 0));
    EXPECT_EQ(m.GetClaimCount(), 1);
    EXPECT_EQ(world.Prefs().GetInt("MissionProgress-Daily-0", -1), 3) << "saved at once";

    PlayerData::Level = 2;
    Post(MissionId::Merge);
    EXPECT_TRUE(m.IsCompleted(List::Normal, 1));
    EXPECT_EQ(m.GetClaimCount(), 2);
}

TEST_F(MissionFixture, AClaimPaysOnceAndOpensTheNextStage) {
    MissionManager& m = Start();
    EXPECT_FALSE(m.Claim(List::Daily, 0)) << "not reached yet";
    Post(MissionId::Merge, 3);
    ASSERT_TRUE(m.Claim(List::Daily, 0));
    EXPECT_EQ(PlayerData::Diamonds, 4);
    EXPECT_EQ(world.Prefs().GetInt(PlayerData::KeyDiamonds, -1), 4);
    EXPECT_FALSE(m.Claim(List::Daily, 0)) << "a second press pays nothing";
    EXPECT_EQ(PlayerData::Diamonds, 4);
    EXPECT_EQ(m.GetCurrentStage(List::Daily, 0).Level, 1);
    EXPECT_EQ(m.GetProgress(List::Daily, 0), 0) << "the next stage counts from nothing";
    EXPECT_EQ(world.Prefs().GetInt("MissionStage-Daily-0", -1), 1);

    Post(MissionId::Merge, 5);
    ASSERT_TRUE(m.Claim(List::Daily, 0));
    EXPECT_EQ(PlayerData::Diamonds, 10);
    EXPECT_TRUE(m.IsFinished(List::Daily, 0));
    Post(MissionId::Merge, 9);
    EXPECT_FALSE(m.Claim(List::Daily, 0));
    EXPECT_EQ(m.GetClaimCount(), 0);
    EXPECT_EQ(MissionManager::ClaimedThisRun, 2);

    // Speed-up seconds go into the saved stock, capped.
    PlayerData::TotalTimeSpeedUp = 400;
    Post(MissionId::GetBonus, 2);
    ASSERT_TRUE(m.Claim(List::Normal, 0));
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 480);
    EXPECT_EQ(world.Prefs().GetInt(PlayerData::KeyTime, -1), 480);
    // The next stage opens at level 3: counted only from then on.
    Post(MissionId::GetBonus, 4);
    EXPECT_EQ(m.GetProgress(List::Normal, 0), 0);
}

TEST_F(MissionFixture, AClaimThatCannotBePaidStaysOpen) {
    normal[0]._MissionProperties[0]._MissionReward = {{RewardId::Box, 2}};
    normal[1]._MissionProperties[0]._MissionReward = {{RewardId::X5RewardCoins, 60}};
    PlayerData::Level = 2;
    MissionManager& m = Start();
    Post(MissionId::GetBonus, 2);
    Post(MissionId::Merge);
    // No board for the boxes and no reward effects for the coin bonus in this scene.
    EXPECT_FALSE(m.Claim(List::Normal, 0));
    EXPECT_FALSE(m.Claim(List::Normal, 1));
    EXPECT_TRUE(m.IsCompleted(List::Normal, 0));
    EXPECT_TRUE(m.IsCompleted(List::Normal, 1));
    EXPECT_EQ(MissionManager::ClaimedThisRun, 0);
}

TEST_F(MissionFixture, ProgressStagesAndClaimsSurviveARestart) {
    Start();
    Post(MissionId::Merge, 3);
    manager->Claim(List::Daily, 0);
    Post(MissionId::Merge, 2);
    Post(MissionId::GetBonus);

    MissionManager& again = Start();
    EXPECT_EQ(again.GetCurrentStage(List::Daily, 0).Level, 1);
    EXPECT_EQ(again.GetProgress(List::Daily, 0), 2);
    EXPECT_EQ(again.GetProgress(List::Normal, 0), 1);
    EXPECT_FALSE(again.IsCompleted(List::Daily, 0));
}

TEST_F(MissionFixture, DamagedStoredValuesReadAsNothingWithALogLine) {
    world.Prefs().SetString("MissionProgress-Daily-0", "lots");
    world.Prefs().SetInt("MissionStage-Normal-0", -4);
    world.Prefs().SetInt("MissionProgress-Normal-0", 5'000'000'000);
    world.Prefs().SetInt("MissionStage-Normal-1", 77);  // past the last stage: every stage claimed
    MissionManager& m = Start();
    EXPECT_EQ(m.GetProgress(List::Daily, 0), 0);
    EXPECT_EQ(m.GetCurrentStage(List::Normal, 0).Level, 0);
    EXPECT_EQ(m.GetProgress(List::Normal, 0), 0);
    EXPECT_TRUE(m.IsFinished(List::Normal, 1));
    for (const char* key : {"MissionProgress-Daily-0", "MissionStage-Normal-0", "MissionProgress-Normal-0"})
        EXPECT_TRUE(world.Logs().ContainsSubstring(std::string("the stored value of ") + key)) << key;
}

TEST_F(MissionFixture, DailyMissionsStartAgainAtLocalMidnight) {
    // Two hours ahead of UTC: the player's day ends at 22:00 UTC.
    world.Clock().SetLocalOffset(2 * 3600);
    world.Clock().Set(1767225600.0 + 20 * 3600);  // 22:00 local
    MissionManager& m = Start();
    Post(MissionId::Merge, 3);
    m.Claim(List::Daily, 0);
    Post(MissionId::Merge, 2);
    Post(MissionId::GetBonus);  // normal missions are kept

    world.StepSeconds(3600);  // 23:00 local
    EXPECT_EQ(m.GetCurrentStage(List::Daily, 0).Level, 1);
    world.StepSeconds(3600 + 1);  // just past midnight
    EXPECT_EQ(m.GetCurrentStage(List::Daily, 0).Level, 0);
    EXPECT_EQ(m.GetProgress(List::Daily, 0), 0);
    EXPECT_EQ(world.Prefs().GetInt("MissionStage-Daily-0", -1), 0);
    EXPECT_EQ(m.GetProgress(List::Normal, 0), 1);

    // A day that is not over when the game starts again keeps its progress.
    Post(MissionId::Merge, 2);
    MissionManager& again = Start();
    EXPECT_EQ(again.GetProgress(List::Daily, 0), 2);
}

TEST_F(MissionFixture, AClockSetBackNeitherRestartsNorFreezesTheDay) {
    MissionManager& m = Start();
    Post(MissionId::Merge, 2);
    for (double years : {-10.0, 10.0}) {
        SCOPED_TRACE(years);
        double before = world.Clock().UtcNowSeconds();
        if (years < 0) {
            // Back ten years: today counts as the day under way, nothing is lost.
            world.Clock().Set(before + years * 365 * 86400);
            world.Step();
            EXPECT_EQ(m.GetProgress(List::Daily, 0), 2);
            // And the next midnight of the new date starts the missions again.
            world.Clock().Advance(86400);
            world.Step();
            EXPECT_EQ(m.GetProgress(List::Daily, 0), 0);
            Post(MissionId::Merge, 2);
        } else {
            world.Clock().Set(before + years * 365 * 86400);
            world.Step();
            EXPECT_EQ(m.GetProgress(List::Daily, 0), 0) << "a new day";
        }
    }
}

}  // namespace
}  // namespace pelorin
