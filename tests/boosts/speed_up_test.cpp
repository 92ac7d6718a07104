#include <gtest/gtest.h>

#include "boosts/boosts_fixture.h"
#include "core/game_config.h"
#include "persistence/helper.h"

namespace pelorin::testing {

namespace {

struct StockCase {
    const char* name;
    int stock;   // before
    int grants;  // of 150 s each
    int expected;
};

}  // namespace

TEST(SpeedUp, GrantsAddToTheStockUpToTheCap) {
    const StockCase cases[] = {
        {"one grant from idle", 0, 1, 150},
        {"four grants stop at the cap", 0, 4, 480},
        {"a grant with 400 s left", 400, 1, 480},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsFixture f;
        PlayerData::TotalTimeSpeedUp = c.stock;
        f.speedUpPosts.clear();
        for (int i = 0; i < c.grants; ++i) f.SpeedUp().OnBuySpeedUpCompleted();
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, c.expected);
        EXPECT_EQ(f.World().Prefs().GetInt("PlayerTime", -1), c.expected);
        EXPECT_EQ(f.speedUpPosts, std::vector<bool>(c.grants, true));
        EXPECT_EQ(f.badge->_TextProcessTimeOnHud->text, Helper::ConvertToTime(c.expected));
        EXPECT_TRUE(f.badge->_TransformTimeProcess->ActiveSelf());
        EXPECT_FALSE(f.badge->_TransformSpeedUpIcon->ActiveSelf());
    }
    BoostsFixture f;
    f.SpeedUp().OnBuySpeedUpCompleted();
    EXPECT_EQ(f.badge->_TextProcessTimeOnHud->text, "02:30");
    for (int i = 0; i < 3; ++i) f.SpeedUp().OnBuySpeedUpCompleted();
    f.SpeedUp().EnableHud();
    EXPECT_FLOAT_EQ(f.speedUpUi->_ImageProcessTime->fillAmount, 1.0f);
}

// The countdown spends one second a second and saves it; the stock's last second is followed by
// one more tick, which ends the boost: a boost lasts its stock plus one second.
TEST(SpeedUp, ABoostLastsItsStockAndOneSecondMore) {
    BoostsFixture f;
    f.World().StepSeconds(0.5);  // between two ticks
    f.SpeedUp().OnBuySpeedUpCompleted();
    f.speedUpPosts.clear();
    f.World().StepSeconds(100);  // to just after a tick
    int left = PlayerData::TotalTimeSpeedUp;
    EXPECT_EQ(left, 50);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerTime", -1), 50);
    f.World().StepSeconds(left);  // the tick that spends the last second
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);
    EXPECT_TRUE(f.speedUpPosts.empty());
    EXPECT_TRUE(f.badge->_TransformTimeProcess->ActiveSelf());
    f.World().StepSeconds(1);
    EXPECT_EQ(f.speedUpPosts, std::vector<bool>{false});
    EXPECT_FALSE(f.SpeedUp().IsReadyToUse);
    EXPECT_TRUE(f.badge->_TransformSpeedUpIcon->ActiveSelf());
    f.World().StepSeconds(5);
    EXPECT_EQ(f.speedUpPosts.size(), 1u);
}

TEST(SpeedUp, ASavedStockRunsAgainAtTheNextStart) {
    BoostsFixture f;
    PlayerData::TotalTimeSpeedUp = 100;
    PlayerData::SaveTime();
    f.Restart();
    EXPECT_TRUE(f.SpeedUp().IsReadyToUse);
    EXPECT_TRUE(SpeedUpManager::IsEnableSpeedUp());
    f.World().Step();  // the first tick runs at once
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 99);
}

TEST(SpeedUp, DiamondsPayForAPortionUnlessTooFewOrTheStockIsFull) {
    BoostsFixture f;
    PlayerData::Diamonds = 2;
    f.SpeedUp().BuySpeedUpDiamonds();
    EXPECT_EQ(PlayerData::Diamonds, 2);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);

    PlayerData::Diamonds = 3;
    f.SpeedUp().BuySpeedUpDiamonds();
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 0);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 150);

    // At the cap neither offer charges: no diamonds taken, no video asked for.
    PlayerData::TotalTimeSpeedUp = 480;
    PlayerData::Diamonds = 9;
    f.SpeedUp().BuySpeedUpDiamonds();
    f.SpeedUp().FreeSpeedUp();
    EXPECT_EQ(PlayerData::Diamonds, 9);
    EXPECT_TRUE(f.ads.requests.empty());
    f.SpeedUp().EnableHud();
    EXPECT_FALSE(f.speedUpUi->_ButtonFree.IsAssigned() && f.speedUpUi->_ButtonFree->interactable);
}

TEST(SpeedUp, AVideoGrantsOnePortionPerRequest) {
    BoostsFixture f;
    f.SpeedUp().FreeSpeedUp();
    ASSERT_EQ(f.ads.LastPlacement(), "FreeSpeedUp");
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);  // nothing before the video was watched
    f.ads.Complete();
    f.ads.Complete();  // the ad layer reports it again
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 150);
    f.SpeedUp().FreeSpeedUp();
    f.ads.Complete();
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 300);
}

TEST(SpeedUp, ClosingThePanelShowsTheEffectOnlyForABoostStartedInIt) {
    BoostsFixture f;
    f.SpeedUp().EnableHud();
    f.SpeedUp().OnBuySpeedUpCompleted();
    f.SpeedUp().DisableHud();
    f.SpeedUp().DisableHud();  // a second close shows nothing more
    EXPECT_EQ(f.SpeedUpEffectsShown(), 1);

    BoostsFixture g;
    g.SpeedUp().OnBuySpeedUpCompleted();  // running before the panel opens
    g.SpeedUp().EnableHud();
    g.SpeedUp().OnBuySpeedUpCompleted();
    g.SpeedUp().DisableHud();
    EXPECT_EQ(g.SpeedUpEffectsShown(), 0);
}

TEST(SpeedUp, ThePanelIsADialogThatBlocksNothingOnceClosed) {
    BoostsFixture f;
    f.SpeedUp().EnableHud();
    EXPECT_TRUE(f.speedUpUi->IsEnable);
    EXPECT_EQ(f.app->CurrentDialog(), &f.SpeedUp());
    EXPECT_TRUE(f.SpeedUp().IsDisplaySpeedUp);
    // Another panel takes its place and closes it.
    f.Diamonds().EnableHud();
    EXPECT_FALSE(f.speedUpUi->IsEnable);
    EXPECT_EQ(f.app->CurrentDialog(), &f.Diamonds());
}

}  // namespace pelorin::testing
