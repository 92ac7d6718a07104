/*
 * Checks the lucky wheel from its weighted table to the prize paid out. The table and stop-angle
 * tests call WheelLuckyData and WheelLuckyManager directly, while the refill and spin tests drive
 * a WheelFixture through opening, spinning, revealing and tapping. The spin stock and the refill
 * start are PlayerData statics backed by the store, so a refill test sets them before it opens the
 * wheel, which is when the elapsed time is credited. A spin is spent once its video completes, and
 * the tests then follow that one prize through taps, closing, another dialog and quitting,
 * expecting it to be paid exactly once.
 */
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "boosts/wheel_fixture.h"
#include "core/records/data_asset_error.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "platform/random.h"

namespace pelorin::testing {

namespace {
// About 315 million seconds, far beyond the three 600 second periods that fill the stock.
constexpr double TenYears = 10 * 365.25 * 24 * 3600.0;
using Id = RewardEnums::RewardId;

// The saved refill start, `ago` seconds before now.
void SetTimerStart(TestWorld& world, double ago, int spins) {
    // The clock is moved so that the helper itself writes the time in the saved format, then moved
    // back. A negative `ago` gives a start that lies in the future.
    world.Clock().Advance(-ago);
    PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
    world.Clock().Advance(ago);
    PlayerData::_LastNumberTurnSpin = spins;
}
}  // namespace

// The weights 10, 0, 90 give running totals 10, 10, 100. Draws 0 and 10 stop at index 0, 11 passes
// both totals of 10 and stops at index 2, and 101 is above the last total, so the result is -1.
TEST(WheelDraw, WeightsPickTheFirstSegmentWhoseRunningTotalReachesTheDraw) {
    WheelLuckyData d;
    d._WheelLuckyProperties = {{Id::Diamonds, 1, 10, "a"}, {Id::SpeedUp, 1, 0, "b"}, {Id::Box, 1, 90, "c"}};
    struct Case { int a; int index; };
    for (Case c : {Case{0, 0}, Case{10, 0}, Case{11, 2}, Case{99, 2}, Case{100, 2}}) EXPECT_EQ(d.IndexForDraw(c.a), c.index) << c.a;
    EXPECT_EQ(d.IndexForDraw(101), -1);
    // Over many draws the zero-weight segment never comes up.
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(d.GetRandomIndex(random));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    // Zero weight first still wins a draw of 0.
    d._WheelLuckyProperties = {{Id::Diamonds, 1, 0, "a"}, {Id::Box, 1, 100, "c"}};
    EXPECT_EQ(d.IndexForDraw(0), 0);
}

// Each table breaks one rule, and the message has to contain the text in `names`, so that whoever
// edits the asset can find the faulty field. An empty Icon and a missing one are separate cases.
TEST(WheelTable, BadSegmentsAreRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* names;
    } cases[] = {
        {R"({"_WheelLuckyProperties": []})", "no segment"},
        {R"({"_WheelLuckyProperties": [{"Id": "Cash", "Quantity": 1, "Percent": 1, "Icon": "a"}]})", "Id"},
        {R"({"_WheelLuckyProperties": [{"Id": "Box", "Quantity": 1, "Percent": -1, "Icon": "a"}]})", "Percent"},
        {R"({"_WheelLuckyProperties": [{"Id": "Box", "Quantity": 1, "Percent": 0, "Icon": "a"}]})", "add up to 0"},
        {R"({"_WheelLuckyProperties": [{"Id": "Box", "Quantity": 1, "Percent": 5, "Icon": ""}]})", "Icon"},
        {R"({"_WheelLuckyProperties": [{"Id": "Box", "Quantity": 1, "Percent": 5}]})", "Icon"},
        {R"({"_WheelLuckyProperties": [{"Id": "Box", "Quantity": 0, "Percent": 5, "Icon": "a"}]})", "Quantity"},
    };
    std::string file = "assets/wheel_lucky_data.json";
    for (const Case& c : cases) {
        nlohmann::json json = nlohmann::json::parse(c.json);
        try {
            WheelLuckyData::FromAsset(AssetNode(json, file, ""));
            // Reached only when nothing was thrown; without it an accepted bad table would pass
            // the test.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataAssetError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

// The angle is the full turns, plus the segment's start, plus half a step to hit its middle. For
// segment 2 of 8 with 5 turns the step is 45, so 1800 + 90 + 22.5 = 1912.5.
TEST(WheelDraw, StopAngleUsesWholeDegreeSteps) {
    EXPECT_FLOAT_EQ(WheelLuckyManager::StopAngle(2, 8, 5), 1912.5f);
    EXPECT_FLOAT_EQ(WheelLuckyManager::StopAngle(0, 7, 0), 25.5f);  // step 51, not 51.43
    EXPECT_FLOAT_EQ(WheelLuckyManager::StopAngle(3, 7, 2), 25.5f + 153 + 720);
}

TEST(WheelRefill, DefaultsShowFullStockThenOneSpinStartsTheCountdown) {
    WheelFixture f;
    f.wheel->EnableWheelLuckyManager();
    EXPECT_EQ(f.ui->_TextNumberSpin->text, "3/3");
    EXPECT_FALSE(f.ui->_TextNextTime->GetObject().ActiveSelf());
    f.SpinWithVideo();
    EXPECT_EQ(f.ads.LastPlacement(), "DoSpinLuckyWheel");
    EXPECT_EQ(f.ui->_TextNumberSpin->text, "2/3");
    EXPECT_TRUE(f.ui->_TextNextTime->GetObject().ActiveSelf());
    // A range, because up to a second may already be gone when the wait is read.
    EXPECT_GE(f.wheel->_TimeForWaiting, 599);
    EXPECT_LE(f.wheel->_TimeForWaiting, 600);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerNumberTurnSpin", -1), 2);
}

// With a 600 second period, 1250 s holds two whole periods. One spin becomes three, which is full,
// so there is no wait; zero spins become two, and the countdown restarts at 600, dropping the odd
// 50 s. After 300 s nothing is credited and 300 s remain. Ten years still stop at three, and a
// start in the future credits nothing and is replaced by the present time.
TEST(WheelRefill, ElapsedTimeCreditsWholePeriodsAtMostToThree) {
    struct Case { double ago; int spins; int expectSpins; int expectWait; bool timerRestarted; };
    for (Case c : {Case{1250, 1, 3, 0, false}, Case{1250, 0, 2, 600, true}, Case{300, 1, 1, 300, false},
                   Case{TenYears, 0, 3, 0, false}, Case{-TenYears, 1, 1, 600, true}}) {
        WheelFixture f;
        SetTimerStart(f.World(), c.ago, c.spins);
        std::string before = PlayerData::_LastTimeSpinLucky;
        f.wheel->EnableWheelLuckyManager();
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, c.expectSpins) << c.ago;
        EXPECT_NEAR(f.wheel->_TimeForWaiting, c.expectWait, 1) << c.ago;  // the saved time has whole seconds
        EXPECT_EQ(PlayerData::_LastTimeSpinLucky != before, c.timerRestarted) << c.ago;
        EXPECT_EQ(f.World().Prefs().GetInt("PlayerNumberTurnSpin", -1), c.expectSpins);
    }
}

TEST(WheelRefill, ClockSetBackNeverCreditsAndWaitsAtMostOnePeriod) {
    WheelFixture f;
    SetTimerStart(f.World(), 0, 0);
    f.World().Clock().Advance(-TenYears);
    // The first opening replaces the start that now lies in the future; the second shows that
    // opening again neither credits a spin nor lengthens the wait.
    for (int open = 0; open < 2; ++open) {
        f.wheel->EnableWheelLuckyManager();
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 0);
        EXPECT_NEAR(f.wheel->_TimeForWaiting, 600, 1);
        f.wheel->DisableWheelLuckyManager();
    }
    // Once the clock passes the (restarted) start by a period, a spin comes back.
    f.World().Clock().Advance(600);
    f.wheel->EnableWheelLuckyManager();
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 1);
}

TEST(WheelRefill, TheCountdownAndStockSurviveARestart) {
    WheelFixture f;
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    // The spin has to be finished and its prize taken first, because closing is ignored while the
    // wheel is busy.
    f.RunUntilTappable();
    f.wheel->TapToGetReward();
    f.wheel->DisableWheelLuckyManager();
    f.World().Clock().Advance(400);
    f.Restart();
    f.wheel->EnableWheelLuckyManager();
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
    EXPECT_NEAR(f.wheel->_TimeForWaiting, 197, 2);  // 400 s away and the spin's few seconds
    // At most 199 s are left, so 205 s are enough to reach the refill.
    f.World().StepSeconds(205);  // the panel is open: the countdown runs and refills
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 3);
    EXPECT_EQ(f.ui->_TextNumberSpin->text, "3/3");
}

TEST(WheelSpin, BusyAndZeroSpinTapsAreIgnoredAndZeroShowsTheAlert) {
    WheelFixture f;
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    ASSERT_TRUE(f.wheel->IsBusy);
    int index = f.wheel->_RewardIndex;
    f.ui->DoSpin();                       // busy: no video asked
    EXPECT_EQ(f.ads.requests.size(), 1u);
    // Reporting the same video twice must not spend a second spin or draw another segment, hence
    // the checks on the stock and on the index saved above.
    f.ads.Complete();                     // the first video reported again
    f.wheel->DoSpin();                    // and a late reward straight in
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
    EXPECT_EQ(f.wheel->_RewardIndex, index);
    f.wheel->DisableWheelLuckyManager();  // close ignored mid-spin
    EXPECT_TRUE(f.ui->IsShown());

    f.RunUntilTappable();
    f.wheel->TapToGetReward();
    // The stock is emptied directly, so the next tap meets zero spins on an idle wheel: it shows
    // the alert and asks for no video.
    PlayerData::_LastNumberTurnSpin = 0;
    f.ui->DoSpin();
    EXPECT_EQ(f.ads.requests.size(), 1u);
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], ApplicationLanguage::Text_description_wheel_lucky_times);
    // Skipping the panel's own check must not push the stock below zero either.
    f.wheel->DoSpin();
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 0);
}

TEST(WheelSpin, LandsOnTheDrawnSegmentAndGrantsItsOwnQuantityOnceAfterTheReveal) {
    // Only the second diamond segment can be drawn: it pays its own 15, not the first one's 5.
    WheelFixture f({{Id::Diamonds, 5, 0, "icon_diamond"}, {Id::SpeedUp, 60, 0, "icon_speedup"},
                    {Id::Diamonds, 15, 100, "icon_diamond"}});
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    f.wheel->TapToGetReward();  // the wheel still turns
    EXPECT_EQ(PlayerData::Diamonds, 0);
    // The frame limit keeps a wheel that never stops from hanging the test.
    for (int i = 0; i < 2000 && f.ui->IsReadyRotation; ++i) f.World().Step();
    // With three segments the step is 120, so index 2 stops at 240 + 60 = 300 degrees after the
    // full turns.
    EXPECT_FLOAT_EQ(f.ui->GetAngleRotation(), WheelLuckyManager::StopAngle(2, 3, f.wheel->_MaxRoundRotation));
    EXPECT_TRUE(f.ui->_TransformReward->ActiveSelf());
    EXPECT_EQ(f.ui->_SpriteReward->sprite, "icon_diamond");
    f.wheel->TapToGetReward();  // still revealing
    EXPECT_EQ(PlayerData::Diamonds, 0);
    f.RunUntilTappable();
    f.wheel->TapToGetReward();
    // The second tap and the late completion must find nothing left to pay: 15 diamonds, not 30.
    f.wheel->TapToGetReward();
    f.wheel->DoCompletedRotation();
    EXPECT_EQ(PlayerData::Diamonds, 15);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 15);
    EXPECT_FALSE(f.wheel->IsBusy);
    EXPECT_FALSE(f.ui->_TransformReward->ActiveSelf());
}

TEST(WheelSpin, ADialogOpenedMidSpinGrantsThePrizeFirstAndLeavesTheWheelFree) {
    WheelFixture f({{Id::SpeedUp, 90, 1, "icon_speedup"}});
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    f.World().Step(3);
    ASSERT_TRUE(f.ui->IsReadyRotation);
    struct Other : IDialog {
        void EnableHud() override {}
        void DisableHud() override {}
    } other;
    // Setting another dialog closes the wheel's panel in mid-turn. The prize is paid at that
    // moment, since no reveal is left to tap.
    ApplicationManager::InstanceAwake()->SetDialog(&other);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 90);
    EXPECT_FALSE(f.wheel->IsBusy);
    EXPECT_FALSE(f.ui->IsShown());
    f.World().Step(200);
    // 200 frames are a little over three seconds, so three whole seconds of the boost are used up.
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 90 - 3);  // not granted again; the boost runs
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();  // the wheel takes a new spin
    EXPECT_TRUE(f.wheel->IsBusy);
}

TEST(WheelSpin, TheTimedCoinBonusPrizeExtendsTheBonus) {
    WheelFixture f({{Id::X5RewardCoins, 60, 1, "fx_coin_burst"}});
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    f.RunUntilTappable();
    f.wheel->TapToGetReward();
    // The fixture adds up the seconds it is given, so a double grant would read 120.
    EXPECT_EQ(f.multiRewardSeconds, 60);
}

}  // namespace pelorin::testing

namespace pelorin::testing {

TEST(WheelSpin, QuittingMidSpinGrantsTheSpentSpinsPrize) {
    WheelFixture f({{RewardEnums::RewardId::Diamonds, 7, 1, "icon_diamond"}});
    f.wheel->EnableWheelLuckyManager();
    f.SpinWithVideo();
    f.World().Step(2);
    ASSERT_TRUE(f.wheel->IsBusy);
    // The spin was already spent and saved as 2 of 3, so quitting has to pay and save the prize at
    // once. The second quit below must add nothing.
    f.wheel->OnApplicationQuit();
    EXPECT_EQ(PlayerData::Diamonds, 7);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 7);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerNumberTurnSpin", -1), 2);
    f.wheel->OnApplicationQuit();
    EXPECT_EQ(PlayerData::Diamonds, 7);
}

}  // namespace pelorin::testing
