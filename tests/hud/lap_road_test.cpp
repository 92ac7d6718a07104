/*
 * Adds a flight track to the HUD fixture and plays a plane's trip through the pointer: launch,
 * lap, payment and return. A launched plane keeps its place on the board while a pooled copy flies
 * the track, so the tests check both, along with the saved preferences, the coins and the HUD
 * texts. Preferences that describe the board are written before Build, which creates the scene
 * that loads them.
 */
#include <gtest/gtest.h>

#include "core/contains.h"
#include "flight/base_plane_moving.h"
#include "flight/fx_coin.h"
#include "flight/game_moving_manager.h"
#include "hud/hud_fixture.h"
#include "localization/application_language.h"

namespace pelorin::testing {
namespace {

// The board with the track around it: a plane dragged onto the flight line laps, pays at the end
// line with a rising coin text, and comes home when its cell is tapped.
class LapRoadTest : public HudFixture {
protected:
    void Build() {
        // The profit text is made from this pattern, so it is set before the scene exists; the
        // tests then expect texts such as "2/sec".
        ApplicationLanguage::Text_description_earning_each_sec = "{0}/sec";
        BuildScene();
        world_.GetEngine().Build([&] {
            // A second register adds the two flight pools beside those of the base fixture, which
            // has no need of them.
            auto& pools = SceneObject::Create("FlightPools")->AddComponent<PoolRegister>();
            pools.poolData = {{PoolId::BaseItemMoving, FlyerTemplate(), 2, false},
                              {PoolId::FxRaiseGold, CoinTextTemplate(), 2, false}};
            std::vector<Ref<SceneObject>> markers;
            // The corners of a 6 x 10 rectangle around the board, clockwise from the top left.
            // Their order is the order of the path.
            for (Vector3 p : {Vector3{-3, 5, 0}, Vector3{3, 5, 0}, Vector3{3, -5, 0}, Vector3{-3, -5, 0}}) {
                SceneObject* m = SceneObject::Create("Marker");
                m->GetTransform().SetPosition(p);
                markers.push_back(m);
            }
            track_ = &SceneObject::Create("Track")->AddComponent<GameMovingManager>();
            track_->_TransformsPathMoving = markers;
            track_->_StartIndexPoint = 0;
        });
        world_.Step();
    }
    static Template FlyerTemplate() {
        return {"Flyer", [](SceneObject& root) {
                    auto& plane = root.AddComponent<BasePlaneMoving>();
                    plane._RendererItem = &root.AddComponent<SpriteRenderer>();
                }};
    }
    static Template CoinTextTemplate() {
        return {"CoinText", [](SceneObject& root) {
                    root.AddComponent<FXCoin>()._TextCoins = &root.AddComponent<WorldText>();
                }};
    }
    // Returns the first coin text found in the scene, or null when none is showing.
    FXCoin* ShownCoinText() {
        for (FXCoin* c : world_.GetEngine().FindObjectsOfType<FXCoin>()) return c;
        return nullptr;
    }

    GameMovingManager* track_ = nullptr;
};

TEST_F(LapRoadTest, APlaneOnTheFlightLineLapsPaysAndComesHomeWhenTapped) {
    // Key and value put a level 2 plane in cell 0-0 before the board loads.
    world_.Prefs().SetInt("ItemStatic-0-0", 2);
    Build();
    Vector3 cell = board_->GetPositionWithIndex(0, 0);
    world_.Drag(cell, {0, -4, 0});
    ASSERT_TRUE(track_->IsMovingCars());
    auto* plane = dynamic_cast<BasePlaneComponent*>(board_->GetNodeInGrid(0, 0));
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(plane->IsMinerGold);
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "2/sec");
    EXPECT_EQ(world_.Prefs().GetInt("ItemMoving-0-0", -1), 2);

    world_.StepSeconds(4.2);  // one lap of 4 s and the run-up
    // Profit 2 per second over a lap of 4 seconds pays 8. The 4.2 seconds leave time for one
    // crossing of the end line; a second would make it 16.
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 8);
    EXPECT_EQ(hud_->_TextCoins->text, "8");
    FXCoin* text = ShownCoinText();
    ASSERT_NE(text, nullptr) << "a coin text rises from the end line";
    EXPECT_EQ(text->_TextCoins->text, "+8");
    Vector3 at = text->GetTransform().Position();
    EXPECT_GE(at.x, -0.5f - 1e-4f);
    EXPECT_LE(at.x, -0.25f + 1e-4f);
    EXPECT_GT(at.y, 4.0f);

    // Cells draw their pictures above their own position; the copy lands on the picture.
    board_->_PictureOffset = {0.06f, 0.54f, 0};
    std::vector<BasePlaneMoving*> copies = world_.GetEngine().FindObjectsOfType<BasePlaneMoving>();
    ASSERT_EQ(copies.size(), 1u);
    // A Ref can be tested after the scene has moved on, so the check further down can tell whether
    // the copy still exists once it has landed.
    Ref<BasePlaneMoving> copy(copies[0]);
    world_.Tap(cell);
    EXPECT_FALSE(track_->IsMovingCars());
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "0/sec");
    world_.StepSeconds(0.3);
    ASSERT_TRUE(copy);
    Vector3 landed = copy->GetTransform().Position();
    EXPECT_NEAR(landed.x, cell.x + 0.06f, 1e-4f);
    EXPECT_NEAR(landed.y, cell.y + 0.54f, 1e-4f);
    EXPECT_FALSE(plane->IsMinerGold);
    // Landing writes -1 for "not flying". The default of 0 makes a missing key fail, so the value
    // must really have been written.
    EXPECT_EQ(world_.Prefs().GetInt("ItemMoving-0-0", 0), -1);
    EXPECT_EQ(board_->_NumberBaseActive, 0);
    EXPECT_EQ(world_.GetEngine().FindObjectsOfType<BasePlaneMoving>().size(), 0u) << "the copy is back in its pool";
    // Longer than another lap: a plane still earning after its return would push the coins past 8.
    world_.StepSeconds(5);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 8);
}

// Each cell has a static and a moving entry, and the moving one sends the plane up again at start
// without a touch. Levels 1 and 3 together earn 1 + 3 = 4 per second and take two flight slots.
TEST_F(LapRoadTest, PlanesSavedAsFlyingTakeOffAgainAtStart) {
    world_.Prefs().SetInt("ItemStatic-0-0", 1);
    world_.Prefs().SetInt("ItemMoving-0-0", 1);
    world_.Prefs().SetInt("ItemStatic-1-0", 3);
    world_.Prefs().SetInt("ItemMoving-1-0", 3);
    Build();
    EXPECT_EQ(track_->_FlyingPlanes.size(), 2u);
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 4);
    EXPECT_EQ(board_->_NumberBaseActive, 2);
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "4/sec");
}

}  // namespace
}  // namespace pelorin::testing
