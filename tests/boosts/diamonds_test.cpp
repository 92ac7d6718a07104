/*
 * Takes the free-diamond offer through its cycle: open the panel, buy, finish the scripted video,
 * then check the balance, the store, the lock and the countdown. The lock is 120 seconds counted
 * from a saved moment, so a test can move the clock instead of stepping through the wait. After
 * such a jump it reopens the panel or calls RefreshTime() before reading the wait.
 */
#include <gtest/gtest.h>

#include "boosts/boosts_fixture.h"
#include "persistence/helper.h"

namespace pelorin::testing {

namespace {
constexpr double TenYears = 10 * 365.25 * 24 * 3600.0;
}

TEST(FreeDiamonds, AWatchedVideoGrantsAtOnceAndLocksTheOfferForTwoMinutes) {
    BoostsFixture f;
    f.Diamonds().EnableHud();
    EXPECT_FALSE(f.offerView->IsLocked);
    f.offerView->DoBuy();
    ASSERT_EQ(f.ads.LastPlacement(), "WatchAdsAddDiamonds");
    EXPECT_EQ(PlayerData::Diamonds, 0);  // nothing before the video was watched
    f.ads.Complete();
    f.ads.Complete();  // reported twice: granted once
    EXPECT_EQ(PlayerData::Diamonds, 5);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 5);
    EXPECT_EQ(f.World().Prefs().GetString("PlayerTimeWatchAdsFreeDiamonds", ""), Helper::GetUtcTimeString());
    EXPECT_TRUE(f.offerView->IsLocked);
    EXPECT_TRUE(f.diamondUi->IsCountdownShown());
    EXPECT_EQ(f.diamondUi->_TextNextTimeViewFree->text, "02:00");
    f.offerView->DoBuy();  // locked: no video
    // Still the one request of the first purchase.
    EXPECT_EQ(f.ads.requests.size(), 1u);

    f.World().StepSeconds(30);
    EXPECT_EQ(f.diamondUi->_TextNextTimeViewFree->text, "01:30");
}

TEST(FreeDiamonds, TheLockCountsFromTheSavedMomentAcrossARestart) {
    BoostsFixture f;
    f.Diamonds().EnableHud();
    f.offerView->DoBuy();
    f.ads.Complete();
    f.Diamonds().DisableHud();
    f.World().Clock().Advance(50 - TestWorld::kFrame);  // the restart takes a frame
    f.Restart();
    f.Diamonds().EnableHud();
    // 120 - 50 = 70 seconds, shown as 01:10.
    EXPECT_EQ(f.Diamonds()._TimeForWaiting, 70);
    EXPECT_EQ(f.diamondUi->_TextNextTimeViewFree->text, "01:10");
    EXPECT_TRUE(f.offerView->IsLocked);

    f.Diamonds().DisableHud();
    // One second more than the 70 still to wait.
    f.World().Clock().Advance(71);
    f.Diamonds().EnableHud();
    EXPECT_FALSE(f.offerView->IsLocked);
    EXPECT_FALSE(f.diamondUi->IsCountdownShown());
}

TEST(FreeDiamonds, ClockJumpsNeverLockForLongerThanTheWait) {
    // With the clock set back, the saved moment lies in the future; the wait is then the full 120
    // seconds, not ten years more.
    struct Case {
        const char* name;
        double jump;  // the clock moves by this after the video
        int waiting;
    } cases[] = {{"set back 10 years", -TenYears, 120}, {"set forward 10 years", TenYears, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsFixture f;
        f.Diamonds().EnableHud();
        f.offerView->DoBuy();
        f.ads.Complete();
        f.World().Clock().Advance(c.jump);
        f.Diamonds().RefreshTime();
        EXPECT_EQ(f.Diamonds()._TimeForWaiting, c.waiting);
        EXPECT_EQ(DiamondManager::SecondsToWait(), c.waiting);
    }
}

TEST(FreeDiamonds, AnOfferAboveTenGrantsItsFullCount) {
    BoostsFixture f;
    // The view points at this table, so the change reaches the scene already built.
    f.offer_.Value = 25;
    f.Diamonds().EnableHud();
    f.offerView->DoBuy();
    f.ads.Complete();
    EXPECT_EQ(PlayerData::Diamonds, 25);
}

}  // namespace pelorin::testing
