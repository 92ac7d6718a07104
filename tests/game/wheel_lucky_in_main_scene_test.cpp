// The lucky wheel on the real main scene: the HUD's button opens it, a spin paid by the video
// turns it onto the drawn segment, the tap after the reveal grants that segment's prize once,
// and the spins held and the refill timer are read back after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/game_manager.h"
#include "boosts/scripted_rewarded_ad.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "hud/message_manager.h"
#include "boosts/ui_wheel_lucky.h"
#include "boosts/wheel_lucky_manager.h"
#include "core/date_time.h"
#include "game/game_world.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/ui/rect_transform.h"
#include "scenes/boosts_content.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using Id = RewardEnums::RewardId;

// Finds the object by name and taps the middle of its screen rectangle, so the press takes the
// same road as a player's; the step afterwards lets the scene react. A missing name fails the
// running test but returns just from this helper.
void Click(GameWorld& game, const char* name) {
    const SceneObject* target = game.World().GetEngine().FindByName(name);
    ASSERT_NE(target, nullptr) << name;
    game.World().PressScreen(target->GetComponent<RectTransform>()->ScreenRect().Center());
    game.World().ReleaseScreen();
    game.World().Step();
}

// Two worlds are opened on one save file, one after the other. The inner block destroys the first
// before the second reads the file, so what the second shows must have come through the save.
TEST(WheelOnTheMainScene, ASpinByPointerGrantsTheDrawnPrizeOnceAndTheStockSurvivesARestart) {
    testing::TempDir dir;
    const std::string save = (std::filesystem::path(dir.String()) / "save.db").string();
    std::string timerStart;
    {
        GameWorld game(save);
        ASSERT_TRUE(game.Boot());
        game.OpenMainScene();
        testing::ScriptedRewardedAd ads;
        WheelLuckyManager* wheel = WheelLuckyManager::Instance.Get();
        ASSERT_NE(wheel, nullptr);
        Click(game, "WheelLucky");
        ASSERT_TRUE(wheel->IsEnable);
        EXPECT_EQ(wheel->_UiWheelLucky->_TextNumberSpin->text, "3/3");

        Click(game, BoostsContent::WheelSpin);
        ASSERT_EQ(ads.LastPlacement(), "DoSpinLuckyWheel");
        ads.Complete();
        ads.Complete();  // reported twice: one spin
        // A fresh save holds 3 spins and one was taken, so 2 are left; a second completion that
        // counted would leave 1.
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
        // The segment is already drawn when the video completes, before the wheel turns. The
        // balances are read here too, so the checks below measure just what the tap grants.
        const int index = wheel->_RewardIndex;
        const auto& segment = wheel->_WheelLuckyData->_WheelLuckyProperties[index];
        const int diamonds = PlayerData::Diamonds;
        const int speedUp = PlayerData::TotalTimeSpeedUp;
        for (int i = 0; i < 3000 && !wheel->IsReadyToGetReward; ++i) game.World().Step();
        ASSERT_TRUE(wheel->IsReadyToGetReward);
        EXPECT_FLOAT_EQ(wheel->_UiWheelLucky->GetAngleRotation(),
                        WheelLuckyManager::StopAngle(index, wheel->_MaxPartItem, wheel->_MaxRoundRotation));

        Click(game, BoostsContent::WheelRewardTap);
        EXPECT_EQ(game.World().GetEngine().FindByName(BoostsContent::WheelRewardTap), nullptr);
        // The tap view can no longer be found by name, so this tap goes to fixed screen
        // coordinates. If it granted the prize again, the exact diamond check below would fail.
        game.World().PressScreen({360, 640});  // a second tap where the reward view was
        game.World().ReleaseScreen();
        EXPECT_FALSE(wheel->IsBusy);
        // The test does not choose the segment, so the check follows the drawn prize. Diamonds
        // must be in the saved preferences as well as in memory.
        if (segment.Id == Id::Diamonds) {
            EXPECT_EQ(PlayerData::Diamonds, diamonds + segment.Quantity);
            EXPECT_EQ(game.World().Prefs().GetInt("PlayerDiamonds", -1), PlayerData::Diamonds);
        } else if (segment.Id == Id::SpeedUp) {
            // Two are allowed to have run down since the balance was read: with 0 before and a
            // quantity of 60, anything from 58 to 60 passes.
            EXPECT_GE(PlayerData::TotalTimeSpeedUp, speedUp + segment.Quantity - 2);
            EXPECT_LE(PlayerData::TotalTimeSpeedUp, speedUp + segment.Quantity);
        } else {
            EXPECT_EQ(PlayerData::Diamonds, diamonds);
        }
        Click(game, BoostsContent::WheelClose);
        EXPECT_FALSE(wheel->IsEnable);
        timerStart = game.World().Prefs().GetString("PlayerTimeSpin", "");
        EXPECT_EQ(game.World().Prefs().GetInt("PlayerNumberTurnSpin", -1), 2);
    }
    // PlayerData is static and outlives the first world. Without this reset the old values would
    // still be in memory and the checks below could pass with nothing loaded.
    PlayerData::Reset();
    GameWorld again(save);
    ASSERT_TRUE(again.Boot());
    // The clock moves on before the scene opens, as if the player had been away. 100 seconds is
    // short of the 600 second refill, so the count must stay at 2 and the saved start time must
    // not change.
    again.World().Clock().Advance(100);
    again.OpenMainScene();
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
    EXPECT_EQ(PlayerData::_LastTimeSpinLucky, timerStart);
    WheelLuckyManager* wheel = WheelLuckyManager::Instance.Get();
    ASSERT_NE(wheel, nullptr);
    Click(again, "WheelLucky");
    const double since = Helper::GetUtcTime().SecondsSince(Helper::ParseUtcTimeString(timerStart));
    ASSERT_GT(since, 0);
    // The wait goes on from the saved start instead of beginning again: with 100 seconds gone,
    // about 500 of the 600 remain.
    EXPECT_NEAR(wheel->_TimeForWaiting, 600 - since, 1);
    EXPECT_EQ(wheel->_UiWheelLucky->_TextNumberSpin->text, "2/3");
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

using testing::GameWorld;
using Id = RewardEnums::RewardId;

TEST(WheelOnTheMainScene, BoxesWonOnAFullBoardShowTheNoRoomAlertAndGiveTheSpinBack) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    GameManager& board = game.Board();
    const ItemNodeData* one = GameCatalogue::GetTables().planes->GetDataItemWithLevel(1);
    // Each pass puts a level 1 plane in the free cell it was given, so the loop ends when the
    // board has no room for a box.
    while (board.IsFreeIndexGrid()) {
        Vector2Int cell = board.GetFreeIndexGrid();
        board.SetBaseItemGrid(one, cell.x, cell.y);
    }
    WheelLuckyManager* wheel = WheelLuckyManager::Instance.Get();
    ASSERT_NE(wheel, nullptr);
    wheel->EnableWheelLuckyManager();
    // One spin left and a timer started just now: no refill is due, so a rise from 1 to 2 can come
    // just from the spin being given back.
    PlayerData::_LastNumberTurnSpin = 1;
    PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();  // the spin was just taken
    // A spin whose drawn segment holds boxes, granted with no cell free.
    const auto& segments = wheel->_WheelLuckyData->_WheelLuckyProperties;
    int box = -1;
    for (int i = 0; i < static_cast<int>(segments.size()) && box < 0; ++i)
        if (segments[i].Id == Id::Box) box = i;
    ASSERT_GE(box, 0);
    // Sets by hand the state a finished turn would leave, then calls the completion directly. That
    // pins the prize to boxes, with no video, no random draw and no turning to wait for.
    wheel->IsBusy = true;
    wheel->_RewardIndex = box;
    wheel->_RewardId = Id::Box;
    wheel->DoCompletedRotation();
    EXPECT_FALSE(wheel->IsBusy);
    EXPECT_TRUE(MessageManager::Instance->_IsEnableMessage) << "the no-room alert is up";
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2) << "the spin is back for later";
    EXPECT_EQ(game.World().Prefs().GetInt("PlayerNumberTurnSpin", -1), 2);
}

}  // namespace
}  // namespace pelorin
