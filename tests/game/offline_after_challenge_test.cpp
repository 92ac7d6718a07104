// Offline earnings pay for time the game was closed or in the background, not for time played in
// the challenge: hours played there offer nothing on the way back to the board; hours in the
// background there are paid, and the saved last-online moment keeps them for a process that ends
// in the background.
#include <gtest/gtest.h>

#include <cmath>

#include "board/game_manager.h"
#include "boosts/offline_manager.h"
#include "boosts/ui_offline_manager.h"
#include "challenge/game_manage.h"
#include "core/date_time.h"
#include "flight/earning_manager.h"
#include "game/game_world.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "scenes/game_scenes.h"

namespace pelorin {
namespace {

using testing::GameWorld;

double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }

class OfflineAfterChallengeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Boot());
        // Two planes of level 3 fly, so there is a profit to pay offline time with.
        for (int x : {0, 1}) {
            PlayerData::SaveItemStatic(3, x, 0);
            PlayerData::SaveItemMoving(3, x, 0);
        }
        game_.OpenMainScene();
        CollectAnyOffer();
    }

    // The seconds of the loading panel may have opened a small offer: collect it.
    void CollectAnyOffer() {
        OfflineManager* offline = OfflineManager::Instance.Get();
        ASSERT_NE(offline, nullptr);
        if (offline->_UiOfflineManager->IsShown()) offline->DisableOfflineManager();
        game_.World().StepSeconds(2);
    }

    void GoToChallenge() {
        game_.Board().OpenChallengeMode();
        game_.World().Step(3);
        ASSERT_NE(game_.World().GetEngine().FindObjectOfType<gameManage>(), nullptr);
    }

    void BackToBoard() {
        game_.World().GetEngine().Scenes().LoadScene(gameManage::SceneBoard);
        game_.World().Step(3);
        ASSERT_NE(GameManager::Instance.Get(), nullptr);
    }

    bool OfferShown() {
        const OfflineManager* offline = OfflineManager::Instance.Get();
        return offline && offline->_UiOfflineManager->IsShown();
    }

    double Now() { return game_.World().Clock().UtcNowSeconds(); }
    std::string SavedLastOnline() { return game_.World().Prefs().GetString(PlayerData::KeyTimeOnline, ""); }

    GameWorld game_;
};

TEST_F(OfflineAfterChallengeTest, HoursPlayedInTheChallengeOfferNothing) {
    GoToChallenge();
    game_.World().Clock().Advance(2 * 3600);  // a long run in the foreground
    game_.World().Step(60);
    const double coins = Amount(PlayerData::Coins, PlayerData::CoinUnit);
    BackToBoard();
    EXPECT_FALSE(OfferShown());
    EXPECT_NEAR(Amount(PlayerData::Coins, PlayerData::CoinUnit), coins, coins * 1e-3 + 1e3)
        << "no offline payment (only laps of the relaunched planes)";
    // The next absence counts from the return, not from the challenge's start.
    DateTime saved = Helper::ParseUtcTimeString(SavedLastOnline());
    EXPECT_LE(std::fabs(Now() - saved.UnixSeconds()), 2.0) << SavedLastOnline();
}

TEST_F(OfflineAfterChallengeTest, TimeInTheBackgroundThereIsPaidAndSavedForAProcessThatEnds) {
    GoToChallenge();
    game_.World().Step(30);
    Engine& engine = game_.World().GetEngine();
    const double away = 2.5 * 3600;
    engine.SendApplicationPause(true);
    game_.World().Clock().Advance(away);
    engine.SendApplicationPause(false);
    game_.World().Clock().Advance(1800);  // played again before coming back
    game_.World().Step(30);

    // Going to the background again: a process ended now would count the 2.5 hours already away.
    engine.SendApplicationPause(true);
    EXPECT_EQ(SavedLastOnline(), DateTime::FromUnixSeconds(Now() - away).ToSavedText());
    engine.SendApplicationPause(false);

    BackToBoard();
    ASSERT_TRUE(OfferShown());
    const OfflineManager& offline = *OfflineManager::Instance.Get();
    const EarningManager& earning = *EarningManager::Instance.Get();
    // Two whole hours fall in the 60 % band of the shipped table.
    const double expected = Amount(earning.ProfitPerSec(), earning.ProfitUnit()) * away * 0.6;
    EXPECT_NEAR(Amount(offline._RevenueOffline, offline._RevenueUnit), expected, expected * 1e-4);
}

// A process that starts straight in the challenge (`--challenge`, `--open hangar`) was away since
// the saved moment: that is paid when the board opens, the time played before it is not.
TEST(OfflineAfterChallenge, AnAbsenceBeforeAStartInTheChallengeIsPaidOnTheBoard) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    for (int x : {0, 1}) {
        PlayerData::SaveItemStatic(3, x, 0);
        PlayerData::SaveItemMoving(3, x, 0);
    }
    PlayerData::SaveTutorial(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame), true);
    const double away = 2.5 * 3600;
    PlayerData::_LastTimeOnline =
        DateTime::FromUnixSeconds(game.World().Clock().UtcNowSeconds() - away).ToSavedText();
    PlayerData::SaveLastTimeOnline();
    Engine& engine = game.World().GetEngine();
    engine.Scenes().LoadScene(GameScenes::SceneChallenge);
    game.World().Step(3);
    game.World().Clock().Advance(3600);  // an hour in the tunnel
    engine.Scenes().LoadScene(gameManage::SceneBoard);
    game.World().Step(3);
    const OfflineManager* offline = OfflineManager::Instance.Get();
    ASSERT_TRUE(offline && offline->_UiOfflineManager->IsShown());
    const EarningManager& earning = *EarningManager::Instance.Get();
    const double expected = Amount(earning.ProfitPerSec(), earning.ProfitUnit()) * away * 0.6;
    EXPECT_NEAR(Amount(offline->_RevenueOffline, offline->_RevenueUnit), expected, expected * 1e-3);
}

}  // namespace
}  // namespace pelorin
