// Planes arriving on the board: the saved board with its flying planes, gift boxes, the merge
// reward's amounts and the round trip to the challenge mode.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/entry/ad_placement_manager_extension.h"
#include "board_fixture.h"
#include "core/entry/merge_reward_manager_extension.h"
#include "core/entry/offline_manager_extension.h"

namespace pelorin {
namespace {

using testing::BoardFixture;
using testing::FakeEarning;

TEST(BoardPopulation, RestoresTheSavedBoardAndRelaunchesFlyingPlanes) {
    BoardFixture f;
    f.SaveStatic(0, 0, 3);
    f.SaveMoving(0, 0, 3);
    f.SaveStatic(1, 0, 2);
    f.SaveMoving(2, 0, 4);  // flying, but the cell is empty: nothing to relaunch
    f.SaveStatic(3, 2, 4);  // a cell not in use at this level
    std::vector<std::pair<double, int>> offline;
    EntryToken offlineManager = OfflineManagerExtension::Entry::Install(
        {.EnableOfflineProfit = [&](double p, int u) { offline.push_back({p, u}); }});
    f.Start();

    EXPECT_EQ(f.LevelAt(0, 0), 3);
    EXPECT_EQ(f.LevelAt(1, 0), 2);
    EXPECT_EQ(f.LevelAt(3, 2), -1);
    EXPECT_EQ(f.SavedStatic(3, 2), 4);  // left as it was
    EXPECT_FALSE(f.IsListedFree(0, 0));
    EXPECT_FALSE(f.IsListedFree(1, 0));
    EXPECT_TRUE(f.IsListedFree(2, 0));
    EXPECT_TRUE(f.GridAt(1, 0)->_IsActive);

    BasePlaneComponent* flying = f.PlaneAt(0, 0);
    EXPECT_TRUE(flying->IsMinerGold);
    EXPECT_FALSE(flying->_RendererItem->Enabled());
    EXPECT_TRUE(f.GridAt(0, 0)->_TransformIconBack->ActiveSelf());
    EXPECT_EQ(f.GridAt(0, 0)->_SpriteRendererIcon->sprite, "icon_3");
    ASSERT_EQ(f.FlyingCopies().size(), 1u);
    EXPECT_EQ(f.FlyingCopies()[0]->indexPoint, -1);  // joins anywhere, after a random delay
    EXPECT_EQ(f.FlyingCopies()[0]->sprite, "moving_3");
    EXPECT_EQ(f.Board()._TextBaseActive->text, "1/2");
    EXPECT_EQ(f.Hud()->challengeLabels, 1);
    // Without an earning manager there is no profit to offer for the time away.
    EXPECT_TRUE(offline.empty());

    // Planes grow in as they return.
    EXPECT_LT(f.At(1, 0)->GetTransform().LocalScale().x, 1.0f);
    f.World().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(f.At(1, 0)->GetTransform().LocalScale().x, 1.0f);

    // Called home, the plane stays and its saved flight ends.
    f.TapAndSettle(f.Cell(0, 0));
    EXPECT_EQ(f.SavedMoving(0, 0), -1);
    EXPECT_EQ(f.SavedStatic(0, 0), 3);
}

TEST(BoardPopulation, OfflineEarningsAreOfferedWithTheProfitPerSecondAfterTheFlightsResume) {
    BoardFixture f({.profitPerSec = 12.5, .profitUnit = 1});
    f.SaveStatic(0, 0, 3);
    f.SaveMoving(0, 0, 3);
    f.SaveStatic(2, 1, 4);
    std::vector<std::pair<double, int>> offline;
    std::size_t flyingAtOffer = 0;
    int slotsAtOffer = -1, restoredAtOffer = -1;
    EntryToken offlineManager = OfflineManagerExtension::Entry::Install({.EnableOfflineProfit = [&](double p, int u) {
        offline.push_back({p, u});
        // The offer's profit must already count the planes that took off again.
        flyingAtOffer = f.FlyingCopies().size();
        slotsAtOffer = f.Board()._NumberBaseActive;
        restoredAtOffer = f.LevelAt(2, 1);
    }});
    f.Start();
    EXPECT_EQ(offline, (std::vector<std::pair<double, int>>{{12.5, 1}}));
    EXPECT_EQ(flyingAtOffer, 1u);
    EXPECT_EQ(slotsAtOffer, 1);
    EXPECT_EQ(restoredAtOffer, 4);
}

TEST(BoardPopulation, BoxesFallIntoFreeCellsAndOpen) {
    BoardFixture f;
    // Every cell but (1, 2) taken.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            if (x + y * 4 <= 9 && !(x == 1 && y == 2)) f.SaveStatic(x, y, 1);
    f.Start();
    GameManager& b = f.Board();
    ASSERT_TRUE(b.IsFreeIndexGrid());

    b.SetBoxReward(4);
    auto* box = dynamic_cast<BoxBehaviour*>(f.At(1, 2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(f.SavedStatic(1, 2), 4);  // saved from the moment it is placed
    EXPECT_FALSE(f.GridAt(1, 2)->_IsActive);  // a bought box's cell shows no outline
    EXPECT_FALSE(b.IsFreeIndexGrid());
    EXPECT_TRUE(box->IsBusy());

    // A second drop finds no room and does nothing.
    b.SetRandomReward();
    EXPECT_EQ(f.At(1, 2), box);

    // A tap on the falling box, and opening all boxes, leave it falling.
    f.World().Tap(f.Cell(1, 2));
    b.ForceUnlockAllBoxes();
    EXPECT_EQ(f.At(1, 2), box);
    EXPECT_FALSE(box->IsReady);

    f.World().StepSeconds(0.25);  // 0.2 s after the drop it has landed and opened
    BasePlaneComponent* plane = f.PlaneAt(1, 2);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetLevel(), 4);
    EXPECT_EQ(f.SavedStatic(1, 2), 4);
    EXPECT_TRUE(f.GridAt(1, 2)->_IsActive);
    EXPECT_FALSE(box->GetObject().ActiveSelf());  // back in its pool
    EXPECT_EQ(f.SoundCount("box_open"), 1);
}

TEST(BoardPopulation, BoxPicturesByKind) {
    BoardFixture f;
    f.Start();
    GameManager& b = f.Board();
    b.SetRandomReward();
    Vector2Int first = b._FreeIndex;
    b.SetRandomTouchBoxReward();
    Vector2Int second = b._FreeIndex;
    auto* reward = dynamic_cast<BoxBehaviour*>(f.At(first.x, first.y));
    auto* touch = dynamic_cast<BoxBehaviour*>(f.At(second.x, second.y));
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(reward->_SpriteBox->sprite, "box_reward");
    EXPECT_EQ(touch->_SpriteBox->sprite, "box_random");
    // Without an application manager to draw from the reward tables, boxes hold level 1.
    EXPECT_EQ(reward->GetLevel(), 1);
    f.World().StepSeconds(0.3);
    EXPECT_EQ(f.LevelAt(first.x, first.y), 1);
    EXPECT_EQ(f.LevelAt(second.x, second.y), 1);
}

TEST(BoardPopulation, MergeRewardAmountsAndPayments) {
    BoardFixture f;
    f.Start();
    GameManager& b = f.Board();
    auto& earning = SceneObject::Create("Earning")->AddComponent<FakeEarning>();
    earning.profit = 7;
    earning.unit = 2;
    std::vector<std::pair<double, int>> offered, paid;
    int closed = 0;
    std::function<void()> video;
    EntryToken panel = MergeRewardManagerExtension::Entry::Install(
        {.MergeReward = [&](double c, int u) { offered.push_back({c, u}); },
         .UpdateValueReward = [&](double c, int u) { paid.push_back({c, u}); },
         .DisableHud = [&] { ++closed; }});
    AdPlacementManagerExtension::Hooks adHooks;
    adHooks.ShowRewardedAd = [&](const std::string& name, std::function<void()> a) {
        EXPECT_EQ(name, "MergeReward");
        video = std::move(a);
    };
    EntryToken ads = AdPlacementManagerExtension::Entry::Install(std::move(adHooks));

    b.OpenMergeReward();
    EXPECT_EQ(offered, (std::vector<std::pair<double, int>>{{70, 2}}));
    b.RewardCoinNormal();
    EXPECT_EQ(paid.back(), std::make_pair(70.0, 2));

    b.WatchAdsMergeReward();
    ASSERT_TRUE(video);
    EXPECT_EQ(paid.size(), 1u);  // nothing until the video was watched
    earning.profit = 8;          // paid at the profit of the moment of payment
    video();
    EXPECT_EQ(paid.back(), std::make_pair(480.0, 2));
    EXPECT_EQ(closed, 1);

    PlayerData::Diamonds = 9;
    b.RewardCoinFromDiamond();
    EXPECT_EQ(PlayerData::Diamonds, 9);
    EXPECT_EQ(paid.size(), 2u);
    PlayerData::Diamonds = 10;
    b.RewardCoinFromDiamond();
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 0);
    EXPECT_EQ(paid.back(), std::make_pair(480.0, 2));
    EXPECT_EQ(closed, 2);
}

TEST(BoardPopulation, ChallengeRoundTripKeepsTheBoardAndPaysTheDiamondsWon) {
    BoardFixture f;
    bool challengeLoaded = false;
    f.World().GetEngine().Scenes().Register("challenge", [&] { challengeLoaded = true; });
    f.SaveStatic(0, 0, 2);
    f.SaveStatic(1, 0, 3);
    f.SaveStatic(2, 0, 4);
    f.World().Prefs().SetInt("AmmountCar", 4);
    f.Start();
    f.DragAndSettle(f.Cell(0, 0), BoardFixture::LinePosition);
    f.DragAndSettle(f.Cell(1, 0), BoardFixture::LinePosition);
    ASSERT_EQ(f.FlyingCopies().size(), 2u);

    // The challenge button, pressed during a frame: the scene changes at its end.
    f.InFrame([&] {
        f.Board().OpenChallengeMode();
        EXPECT_TRUE(f.FlyingCopies().empty());  // brought home at once
        for (int x = 0; x < 3; ++x) EXPECT_EQ(f.At(x, 0), nullptr);
    });
    EXPECT_TRUE(PlayerData::HasFlightTime);
    EXPECT_EQ(f.World().Prefs().GetInt("planeNum", 0), 4);
    // The saved board is untouched, flights included.
    EXPECT_EQ(f.SavedStatic(0, 0), 2);
    EXPECT_EQ(f.SavedMoving(0, 0), 2);
    EXPECT_EQ(f.SavedMoving(1, 0), 3);
    EXPECT_TRUE(challengeLoaded);
    EXPECT_EQ(GameManager::Instance.Get(), nullptr);

    // A won run leaves 2 diamonds; back on the board they are paid with a fly-in.
    f.World().Prefs().SetInt("highestGemScore", 2);
    PlayerData::Diamonds = 5;
    f.Start();
    EXPECT_EQ(f.Board()._TextBaseActive->text, "2/2");
    EXPECT_EQ(f.FlyingCopies().size(), 2u);
    EXPECT_EQ(f.LevelAt(2, 0), 4);
    EXPECT_EQ(PlayerData::Diamonds, 7);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", 0), 7);
    EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", -1), 0);
    EXPECT_EQ(f.Hud()->diamondFlights, std::vector<int>{2});
    EXPECT_FALSE(PlayerData::HasFlightTime);
}

TEST(BoardPopulation, LeavingForTheChallengeSavesTheLastOnlineTime) {
    BoardFixture f;
    f.World().GetEngine().Scenes().Register("challenge", [] {});
    f.World().Prefs().SetString("PlayerTimeOnline", "01/01/2000 00:00:00");
    f.Start();
    f.InFrame([&] { f.Board().OpenChallengeMode(); });
    // Time in the challenge is not offline time of the board.
    EXPECT_NE(f.World().Prefs().GetString("PlayerTimeOnline", ""), "01/01/2000 00:00:00");
    EXPECT_EQ(f.World().Prefs().GetString("PlayerTimeOnline", ""), PlayerData::_LastTimeOnline);
}

TEST(BoardPopulation, DiamondsOfAWinArePaidAtTheNextStartEvenAfterTheProcessEnded) {
    // The flag that marks a visit lives in memory only: a killed process forgets it, the key does not.
    BoardFixture f;
    PlayerData::HasFlightTime = false;
    PlayerData::Diamonds = 5;
    f.World().Prefs().SetInt("highestGemScore", 4);  // two wins before the process ended
    f.Start();
    EXPECT_EQ(PlayerData::Diamonds, 9);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", 0), 9);
    EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", -1), 0);
    EXPECT_EQ(f.Hud()->diamondFlights, std::vector<int>{4});
    // Nothing owed: a plain start pays nothing.
    f.Start();
    EXPECT_EQ(PlayerData::Diamonds, 9);
}

TEST(BoardPopulation, WorksWithoutTheHudAndTheOptionalSceneParts) {
    BoardFixture f({.hud = false});
    f.SaveStatic(0, 0, 2);
    f.SaveStatic(1, 0, 2);
    f.SaveStatic(2, 0, 1);
    PlayerData::HasFlightTime = true;
    PlayerData::Diamonds = 1;
    f.World().Prefs().SetInt("highestGemScore", 2);
    f.Start();
    EXPECT_EQ(PlayerData::Diamonds, 3);  // paid without the fly-in
    GameManager& b = f.Board();
    b._TextBaseActive = nullptr;
    b._EndLineRenderer = nullptr;
    b._TransformEndLine = nullptr;
    f.DragAndSettle(f.Cell(0, 0), f.Cell(1, 0));
    EXPECT_EQ(f.LevelAt(1, 0), 3);
    f.DragAndSettle(f.Cell(2, 0), BoardFixture::LinePosition);
    EXPECT_EQ(b._NumberBaseActive, 1);
    b.ShakeEndLine();
    b.ShakeCoins();
    b.FxExploseGold();
    b.FxDisplayGold({0, 0, 0}, "12");
    f.World().Step();
}

}  // namespace
}  // namespace pelorin
