/*
 * Checks how flying planes turn into income: the multipliers on an amount, the per-second figure,
 * the payment for a lap and the rising coin text. Records go into the earning manager that the
 * fixture builds, and the results are read from its figures, from the static PlayerData balance or
 * from a fake display that counts redraw requests. Timed bonuses live in static Contains fields,
 * so the tests write them directly and post UpdateEarningCoins where the per-second figure has to
 * follow.
 */
#include <gtest/gtest.h>

#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/entry/equipment_manager_extension.h"
#include "flight/earning_display.h"
#include "flight/flight_fixture.h"
#include "flight/fx_coin.h"
#include "persistence/player_data.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/pool_manager.h"

namespace pelorin::testing {
namespace {

// Stands in for the HUD: counts the refreshes earning asks for.
class FakeDisplay : public Component, public IEarningDisplay {
public:
    void UpdateTextCoins(bool IsAnimation) override {
        // The flag latches: once a call asks for animation it stays true, so a single check at the
        // end of a test covers every earlier call.
        ++coins;
        animated = animated || IsAnimation;
    }
    void UpdateTextProfitPerSec() override { ++profit; }
    int coins = 0, profit = 0;
    bool animated = false;
};

class EarningTest : public FlightFixture {
protected:
    EarningTest() {
        display_ = &SceneObject::Create("Hud")->AddComponent<FakeDisplay>();
    }
    // The other abilities answer 0.5, so reading the wrong one would multiply by 1.5 and miss the
    // expected values. The event is posted after the install, so that a refresh made on it already
    // finds the new percentage.
    void SetEquipment(float increaseEarnCoins) {
        equipment_ = EquipmentManagerExtension::Entry::Install(
            {.GetPercents = [increaseEarnCoins](EquipmentEnums::AbilityId id) {
                return id == EquipmentEnums::AbilityId::IncreaseEarnCoins ? increaseEarnCoins : 0.5f;
            }});
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
    }

    FakeDisplay* display_ = nullptr;
    EntryToken equipment_;
};

TEST_F(EarningTest, RealEarningAppliesEquipmentAndBothTimedBonuses) {
    struct Case {
        float equipment, multi, flight;
        double value;
        int unit;
        double realValue;
        int realUnit;
    };
    const Case cases[] = {
        {.equipment = 0, .multi = 0, .flight = 0, .value = 100, .unit = 0, .realValue = 100, .realUnit = 0},
        {.equipment = 0.1f, .multi = 1, .flight = 0, .value = 100, .unit = 0, .realValue = 220,
         .realUnit = 0},
        {.equipment = 0, .multi = 0, .flight = 2, .value = 100, .unit = 0, .realValue = 300, .realUnit = 0},
        // x1.25 x (1 + 1 + 2)
        {.equipment = 0.25f, .multi = 1, .flight = 2, .value = 100, .unit = 1, .realValue = 500,
         .realUnit = 1},
        // normalised upwards
        {.equipment = 0, .multi = 1, .flight = 0, .value = 900, .unit = 0, .realValue = 1.8, .realUnit = 1},
    };
    // The bonuses are written after SetEquipment has posted its event, and no event follows.
    // GetRealEarning therefore has to read them at the moment of the call.
    for (const Case& c : cases) {
        SetEquipment(c.equipment);
        Contains::MultiRewardCoins = c.multi;
        Contains::FlightMultiRewardCoins = c.flight;
        // GetRealEarning rewrites both arguments, so each case works on copies. In the last case
        // 900 x 2 = 1800, which comes back as 1.8 with the unit raised from 0 to 1.
        double v = c.value;
        int u = c.unit;
        earning_->GetRealEarning(v, u);
        EXPECT_NEAR(v, c.realValue, 1e-5) << c.equipment << " " << c.multi << " " << c.flight;
        EXPECT_EQ(u, c.realUnit);
    }
}

TEST_F(EarningTest, ProfitPerSecondFollowsThePlanesOnTheTrack) {
    ItemNodeData a = Record(1, 4, 5), b = Record(1, 4, 5), c = Record(2, 3, 7), d = Record(3, 3, 9);
    EXPECT_EQ(earning_->ProfitPerSec(), 0);
    EXPECT_EQ(earning_->GetProfitPerSec(), "0");

    earning_->RegisterData(&a);
    earning_->RegisterData(&b);
    earning_->RegisterData(&c);
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 17);

    // The records a and b hold equal values. Taking one off must remove a single rate, 17 - 5 =
    // 12, and not both, which would leave 7.
    earning_->UnRegisterData(&a);  // one level-1 plane of two
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 12);
    EXPECT_EQ(earning_->_DataInMining.size(), 2u);
    // A record that was never registered must change nothing; subtracting its rate anyway would
    // give 12 - 9 = 3.
    earning_->UnRegisterData(&d);  // level 3 is not flying
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 12);
    EXPECT_EQ(earning_->_DataInMining.size(), 2u);

    // A bonus reaches the per-second figure only when earning is told to refresh.
    Contains::MultiRewardCoins = 1;
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 12);
    // Counted just before the post, because the registrations above may already have caused
    // redraws.
    int refreshes = display_->profit;
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
    // The raw sum 12 is multiplied by 1 + 1. The sum itself stays untouched, so repeated refreshes
    // cannot compound the bonus.
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 24);
    EXPECT_EQ(display_->profit, refreshes + 1);
    EXPECT_DOUBLE_EQ(earning_->_ProfitPerSec, 12) << "the raw figure keeps the sum of the rates";
}

// 1500 at unit 0 becomes 1.5 at unit 1 and takes K, the first suffix in the fixture's table.
TEST_F(EarningTest, ProfitTextShowsThreeDecimalsAboveUnitZero) {
    ItemNodeData big = Record(5, 4, 1500);
    earning_->RegisterData(&big);
    EXPECT_EQ(earning_->ProfitUnit(), 1);
    EXPECT_EQ(earning_->GetProfitPerSec(), "1.500K");
}

// The lap pays the rate times the lap time in double precision, after the multipliers; the
// balance is saved at once and the HUD coin text redrawn without animation.
TEST_F(EarningTest, ALapPaysTheRateTimesTheLapTime) {
    struct Case {
        float profit, lap;
        int unit;
        float multi;
        double balance;
        int balanceUnit;
    };
    // In the third case 3e38 x 100 = 3e40 is beyond the float limit of about 3.4e38. As a double
    // it becomes 3e40 / 1e39 = 30 at unit 13, since each unit is a factor of 1000 and 1000^13 =
    // 1e39.
    const Case cases[] = {
        {.profit = 5, .lap = 4, .unit = 0, .multi = 0, .balance = 20, .balanceUnit = 0},
        {.profit = 0.1f, .lap = 3, .unit = 0, .multi = 0, .balance = static_cast<double>(0.1f) * 3.0,
         .balanceUnit = 0},
        // Two factors whose single-precision product is infinite still pay a finite amount.
        {.profit = 3e38f, .lap = 100, .unit = 0, .multi = 0, .balance = static_cast<double>(3e38f) * 100 / 1e39,
         .balanceUnit = 13},
        // 1000 K doubled: 2 M
        {.profit = 250, .lap = 4, .unit = 1, .multi = 1, .balance = 2, .balanceUnit = 2},
    };
    for (const Case& c : cases) {
        // The balance is static and a lap adds to it, so without this reset the second case would
        // start from the 20 paid by the first.
        PlayerData::Coins = 0;
        PlayerData::CoinUnit = 0;
        Contains::MultiRewardCoins = c.multi;
        int before = display_->coins;
        earning_->PayLap(Record(1, c.lap, c.profit, c.unit));
        EXPECT_DOUBLE_EQ(PlayerData::Coins, c.balance) << c.profit;
        EXPECT_EQ(PlayerData::CoinUnit, c.balanceUnit);
        EXPECT_EQ(display_->coins, before + 1);
    }
    EXPECT_FALSE(display_->animated);
    // The last case leaves 2 at unit 2, so the stored values must match that. The fallback of -1
    // makes a unit that was never saved fail the check.
    EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyCoinsUnit, -1), 2);
    EXPECT_EQ(world_.Prefs().GetString(PlayerData::KeyCoins, ""), PlayerData::BalanceText(2));
}

TEST_F(EarningTest, TheCoinTextRisesOneUnitInHalfASecondThenGoesBackToItsPool) {
    FXCoin* coin = nullptr;
    world_.GetEngine().Build([&] {
        SceneObject::Create("Pools")->AddComponent<PoolManager>();
        SceneObject* o = SceneObject::Create("Coin");
        coin = &o->AddComponent<FXCoin>();
        coin->_TextCoins = &o->AddComponent<WorldText>();
    });
    // Switched off first, so that finding it active below proves that Enable turned it on.
    coin->GetObject().SetActive(false);
    coin->Enable({1, 2, 0}, "20");
    EXPECT_TRUE(coin->GetObject().ActiveSelf());
    EXPECT_EQ(coin->_TextCoins->text, "+20");
    world_.StepSeconds(0.25);
    float y = coin->GetTransform().Position().y;
    EXPECT_GT(y, 2.0f);
    EXPECT_LT(y, 3.0f);
    // 0.25 + 0.27 = 0.52 s, just past the half second of the rise from y = 2 to y = 3.
    world_.StepSeconds(0.27);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().y, 3.0f);
    EXPECT_FALSE(coin->GetObject().ActiveSelf());
    // Being inactive is not enough: the pool has to hand out this very object again.
    EXPECT_EQ(PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, false), &coin->GetObject());
}

}  // namespace
}  // namespace pelorin::testing
