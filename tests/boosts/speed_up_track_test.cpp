// The speed-up on the track: a granted boost makes every lap 4.5 times shorter while its stock
// lasts, and the planes slow down again when it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "boosts/speed_up_manager.h"
#include "boosts/ui_speed_up_manager.h"
#include "flight/flight_fixture.h"
#include "persistence/player_data.h"

namespace pelorin::testing {

class SpeedUpTrackTest : public FlightFixture {
protected:
    SpeedUpTrackTest() {
        world_.GetEngine().Build([&] {
            SceneObject* o = SceneObject::Create("SpeedUp");
            speedUp_ = &o->AddComponent<SpeedUpManager>();
            speedUp_->_UiSpeedUpManager = &o->AddComponent<UISpeedUpManager>();
        });
        record_ = Record(1, 4, 10);
        BasePlaneMoving& plane = Plane();
        plane.SetItemData(&record_, "");
        plane.Register(0);
        world_.StepSeconds(0.5);
    }

    double Coins() const { return PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit); }
    // Coins earned over `seconds`, in laps of this plane (40 coins each).
    double LapsIn(double seconds) {
        double before = Coins();
        world_.StepSeconds(seconds);
        return (Coins() - before) / 40;
    }

    SpeedUpManager* speedUp_ = nullptr;
    ItemNodeData record_;
};

TEST_F(SpeedUpTrackTest, LapsAreFourAndAHalfTimesFasterWhileTheStockLasts) {
    EXPECT_NEAR(LapsIn(40), 10, 1);
    EXPECT_FLOAT_EQ(track_->_FlyingPlanes.at(0).lap.TimeScale(), 1.0f);

    speedUp_->OnBuySpeedUpCompleted();
    world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(track_->_FlyingPlanes.at(0).lap.TimeScale(), 4.5f);
    EXPECT_NEAR(LapsIn(40), 45, 1);

    world_.StepSeconds(150 - 40.5 + 1.5);  // past the stock and the tick after it
    EXPECT_FALSE(SpeedUpManager::IsEnableSpeedUp());
    EXPECT_FLOAT_EQ(track_->_FlyingPlanes.at(0).lap.TimeScale(), 1.0f);
    EXPECT_NEAR(LapsIn(40), 10, 1);
}

}  // namespace pelorin::testing
