/*
 * Checks what a returning player is paid: a rate per second times the seconds away, capped and
 * scaled by the band table, and doubled if a video is watched. The earnings tests share one path:
 * AwayFor() sets the last online moment, EnableOfflineProfit() works out the offer, and a close,
 * pause, quit or video settles it. AwayFor() reads the fixture's clock and has to come before the
 * offer is made. Each earnings scenario gets a new fixture, so its balance starts from zero. The
 * table tests need no scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boosts/boosts_fixture.h"
#include "core/records/data_asset_error.h"
#include "persistence/helper.h"

namespace pelorin::testing {

namespace {

constexpr double Hour = 3600;
constexpr double TenYears = 10 * 365.25 * 24 * Hour;

// The player left `seconds` before now.
void AwayFor(BoostsFixture& f, double seconds) {
    // Only the value in memory is set, not the store, so a Restart() would drop it. Negative
    // seconds put the moment in the future, as when the clock was set back.
    double now = f.World().Clock().UtcNowSeconds();
    PlayerData::_LastTimeOnline = DateTime::FromUnixSeconds(now - seconds).ToSavedText();
}

// Gives plain coins: 1.2 at unit 2 is 1,200,000. Comparing totals leaves open how a sum is split
// between number and unit.
double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }

}  // namespace

TEST(OfflineBands, PercentOfTheWholeHoursAndTheCap) {
    OfflineData bands;
    bands._OfflineProperties = {{0, 1, 100}, {2, 8, 50}};
    OfflineData gap;
    gap._OfflineProperties = {{0, 1, 100}, {4, 8, 50}};
    struct Case {
        const OfflineData* table;
        int hours;
        float percent;
    } cases[] = {
        {&bands, 0, 1.0f}, {&bands, 1, 1.0f}, {&bands, 2, 0.5f}, {&bands, 8, 0.5f}, {&bands, 20, 0.5f},
        // A count in a gap is paid at the last band that starts at or below it: a cliff, not a slope.
        {&gap, 2, 1.0f},   {&gap, 3, 1.0f},   {&gap, 4, 0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.table->GetPercentProfit(c.hours), c.percent) << c.hours << " h";
    // Time past the last band is cut to its end, 8 hours; shorter times pass unchanged, and a
    // table without bands pays for no time at all.
    EXPECT_DOUBLE_EQ(bands.GetMaxSeconds(20 * Hour), 8 * Hour);
    EXPECT_DOUBLE_EQ(bands.GetMaxSeconds(1800), 1800);
    EXPECT_DOUBLE_EQ(OfflineData().GetMaxSeconds(1800), 0);
}

TEST(OfflineBands, ABadTableIsRefusedNamingTheEntryAndField) {
    // Each row breaks one rule. 101 and -1 lie just outside the percent range, and the "in order"
    // row has a second band starting at hour 2 while the first runs to hour 4.
    struct Case {
        const char* json;
        const char* names;  // part of the message
    } cases[] = {
        {R"({"_OfflineProperties": []})", "no band"},
        {R"({"_OfflineProperties": [{"Min_Time": 0, "Max_time": 1, "PercentProfit": 101}]})", "PercentProfit"},
        {R"({"_OfflineProperties": [{"Min_Time": 0, "Max_time": 1, "PercentProfit": -1}]})", "PercentProfit"},
        {R"({"_OfflineProperties": [{"Min_Time": 3, "Max_time": 1, "PercentProfit": 50}]})", "Max_time"},
        {R"({"_OfflineProperties": [{"Min_Time": 0, "Max_time": 4, "PercentProfit": 100},
                                    {"Min_Time": 2, "Max_time": 8, "PercentProfit": 50}]})", "in order"},
        {R"({"_OfflineProperties": [{"Min_Time": 0, "PercentProfit": 100}]})", "Max_time"},
    };
    for (const Case& c : cases) {
        nlohmann::json json = nlohmann::json::parse(c.json);
        std::string file = "assets/offline_data.json";
        try {
            OfflineData::FromAsset(AssetNode(json, file, ""));
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataAssetError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    // 100 and 0 percent are the two ends of the range, and both are accepted.
    nlohmann::json good = nlohmann::json::parse(
        R"({"_OfflineProperties": [{"Min_Time": 0, "Max_time": 1, "PercentProfit": 100}, {"Min_Time": 2, "Max_time": 8, "PercentProfit": 0}]})");
    std::string file = "f";
    EXPECT_EQ(OfflineData::FromAsset(AssetNode(good, file, ""))._OfflineProperties.size(), 2u);
}

TEST(OfflineEarnings, TheAmountOfTheTimeAway) {
    // The whole hours choose the percent, but the seconds are paid in full: 1 h 59 min is 7,140 s
    // at 100 percent, so 71,400 coins. Twenty hours become 28,800 s at half rate, 144,000 coins.
    struct Case {
        const char* name;
        double away;
        double expected;  // at 10 coins a second
    } cases[] = {
        {"30 minutes, full rate", 1800, 18000},
        {"1 h 59 min lies in the first band", Hour + 59 * 60, (Hour + 59 * 60) * 10},
        {"3 hours at half rate", 3 * Hour, 3 * Hour * 10 * 0.5},
        {"20 hours are capped at 8", 20 * Hour, 8 * Hour * 10 * 0.5},
        {"the clock set forward 10 years pays the cap", TenYears, 8 * Hour * 10 * 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsFixture f;
        AwayFor(f, c.away);
        f.Offline().EnableOfflineProfit(10, 0);
        ASSERT_TRUE(f.Offline().HasUnpaidOffer());
        EXPECT_TRUE(f.offlineUi->IsShown());
        EXPECT_EQ(f.app->CurrentDialog(), &f.Offline());
        EXPECT_NEAR(Amount(f.Offline()._RevenueOffline, f.Offline()._RevenueUnit), c.expected, c.expected * 1e-6);
        // Closing pays the offer into the balance, which a new fixture starts at zero.
        f.Offline().DisableOfflineManager();
        EXPECT_NEAR(Amount(PlayerData::Coins, PlayerData::CoinUnit), c.expected, c.expected * 1e-6);
    }
}

TEST(OfflineEarnings, NothingToPayOpensNoPanelAndRestartsTheClock) {
    // The limit lies on the rate, not on the total: 0.5 a second over 3 hours at half rate would
    // make 2,700 coins, yet nothing is offered.
    struct Case {
        const char* name;
        double away;
        double profit;
    } cases[] = {
        {"no plane earns", 3 * Hour, 0},
        {"less than a coin a second", 3 * Hour, 0.5},
        {"the clock set back 10 years", -TenYears, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsFixture f;
        AwayFor(f, c.away);
        f.Offline().EnableOfflineProfit(c.profit, 0);
        EXPECT_FALSE(f.Offline().HasUnpaidOffer());
        EXPECT_FALSE(f.offlineUi->IsShown());
        EXPECT_EQ(PlayerData::Coins, 0);
        // The last online moment moves to now even without pay. Otherwise a moment ten years ahead
        // would keep the time away negative for that long.
        EXPECT_EQ(PlayerData::_LastTimeOnline, Helper::GetUtcTimeString());
        EXPECT_EQ(f.World().Prefs().GetString("PlayerTimeOnline", ""), Helper::GetUtcTimeString());
    }
}

TEST(OfflineEarnings, TheVideoDoublesOnceWithTheUnitCarried) {
    BoostsFixture f;
    AwayFor(f, 600);
    f.Offline().EnableOfflineProfit(1, 1);  // 1K a second: 600K
    EXPECT_EQ(f.offlineUi->_TextRevenue->text, "600K");
    f.Offline().WatchAdsForRevenue();
    ASSERT_EQ(f.ads.LastPlacement(), "WatchAdsForRevenue");
    EXPECT_TRUE(f.Offline().HasUnpaidOffer());  // nothing before the video was watched
    f.ads.Complete();
    // 600K doubled is 1,200K, which carries into the next unit as 1.2 at unit 2.
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 1.2);
    EXPECT_EQ(PlayerData::CoinUnit, 2);
    EXPECT_FALSE(f.offlineUi->IsShown());
    EXPECT_EQ(f.World().Prefs().GetString("PlayerCoins", ""), PlayerData::BalanceText(1.2));
    // A second report of the same video, a later close and another dialog pay nothing more.
    f.ads.Complete();
    f.Offline().DisableOfflineManager();
    f.Offline().DisableHud();
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 1.2);
    EXPECT_EQ(PlayerData::CoinUnit, 2);
}

TEST(OfflineEarnings, EachWayOfClosingPaysTheSingleAmountOnce) {
    enum class Close { Collect, AnotherDialog, Quit, Pause };
    for (Close how : {Close::Collect, Close::AnotherDialog, Close::Quit, Close::Pause}) {
        SCOPED_TRACE(static_cast<int>(how));
        BoostsFixture f;
        AwayFor(f, 1800);
        f.Offline().EnableOfflineProfit(10, 0);
        switch (how) {
            case Close::Collect: f.Offline().DisableOfflineManager(); break;
            // Opening the speed-up panel takes the dialog's place and closes the offline panel,
            // and that close has to pay.
            case Close::AnotherDialog: f.SpeedUp().EnableHud(); break;
            case Close::Quit: f.GetEngine().SendApplicationQuit(); break;
            // No video was asked for, so this pause pays like a quit; with a video pending the
            // offer is kept instead, as the next test shows.
            case Close::Pause: f.GetEngine().SendApplicationPause(true); break;
        }
        EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), 18000);
        EXPECT_FALSE(f.offlineUi->IsShown());
        // The time away starts again from the payment.
        EXPECT_EQ(PlayerData::_LastTimeOnline, Helper::GetUtcTimeString());
        f.Offline().DisableOfflineManager();
        f.GetEngine().SendApplicationQuit();
        f.ads.Complete();
        EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), 18000);
        EXPECT_EQ(f.World().Prefs().GetString("PlayerCoins", ""), PlayerData::BalanceText(PlayerData::Coins));
    }
}

TEST(OfflineEarnings, APauseForTheVideoKeepsTheOfferForTheDoubling) {
    BoostsFixture f;
    AwayFor(f, 1800);
    f.Offline().EnableOfflineProfit(10, 0);
    f.Offline().WatchAdsForRevenue();
    f.GetEngine().SendApplicationPause(true);  // the video covers the game
    EXPECT_TRUE(f.Offline().HasUnpaidOffer());
    EXPECT_EQ(PlayerData::Coins, 0);
    f.GetEngine().SendApplicationPause(false);
    f.ads.Complete();
    // 1,800 s at 10 a second is 18,000, doubled once.
    EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), 36000);
}

TEST(OfflineEarnings, ADoublingAfterTheSingleAmountWasTakenDoesNothing) {
    BoostsFixture g;
    AwayFor(g, 1800);
    g.Offline().EnableOfflineProfit(10, 0);
    g.Offline().WatchAdsForRevenue();
    g.Offline().DisableOfflineManager();
    // The video ends after the close has already paid the offer, so the balance must stay at
    // 18,000 instead of growing by a late doubling.
    g.ads.Complete();
    EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), 18000);
}

}  // namespace pelorin::testing
