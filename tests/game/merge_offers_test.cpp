// The merge reward and the super merge on the real main scene, through their panels' buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "boosts/merge_reward_manager.h"
#include "boosts/reward_tally.h"
#include "boosts/scripted_rewarded_ad.h"
#include "boosts/super_merge_manager.h"
#include "boosts/unlock_manager.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "flight/earning_manager.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "platform/ui/rect_transform.h"
#include "scenes/boosts_content.h"

namespace pelorin {
namespace {

using testing::GameWorld;

double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }
double Coins() { return Amount(PlayerData::Coins, PlayerData::CoinUnit); }

// Clicks the named element; false when it is not on screen.
bool Click(GameWorld& game, const char* name) {
    const SceneObject* target = game.World().GetEngine().FindByName(name);
    if (!target) return false;
    // The click goes to the element's centre on the screen instead of calling the panel directly,
    // so the button's own wiring is tested too.
    game.World().PressScreen(target->GetComponent<RectTransform>()->ScreenRect().Center());
    game.World().ReleaseScreen();
    game.World().Step();
    return true;
}

TEST(MergeRewardOnTheMainScene, CloseVideoAndDiamondsEachPayOnceAtTheProfitOfPayment) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    // Each plane is saved both on its cell and in flight, because the payments below are multiples
    // of the flight profit, which must be above zero.
    for (int x : {0, 1}) {
        PlayerData::SaveItemStatic(3, x, 0);
        PlayerData::SaveItemMoving(3, x, 0);
    }
    game.OpenMainScene();
    testing::ScriptedRewardedAd ads;
    const EarningManager* earning = EarningManager::Instance.Get();
    ASSERT_TRUE(earning && earning->ProfitPerSec() > 0);
    // Read once and used for all three rounds. At a profit of 5 per second, closing must pay 50
    // and the video or the diamonds 300.
    const double profit = Amount(earning->ProfitPerSec(), earning->ProfitUnit());
    MergeRewardManager* manager = MergeRewardManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* button;
        double times;
        bool video;
        int diamonds;
    };
    for (Case c : {Case{BoostsContent::MergeRewardCollect, 10, false, 0}, Case{BoostsContent::MergeRewardVideo, 60, true, 0},
                   Case{BoostsContent::MergeRewardDiamonds, 60, false, 10}}) {
        SCOPED_TRACE(c.button);
        // The diamond round starts with exactly its price of 10 and the others with none, so every
        // round must end at zero.
        PlayerData::Diamonds = c.diamonds;
        game.Board().OpenMergeReward();
        ASSERT_TRUE(manager->mUI_MergeReward->IsShown());
        // Taken right before the click, so only the single step inside Click separates the two
        // balances.
        const double before = Coins();
        ASSERT_TRUE(Click(game, c.button));
        if (c.video) {
            ASSERT_EQ(ads.LastPlacement(), "MergeReward");
            EXPECT_NEAR(Coins(), before, 1e-9);  // nothing before the video ends
            ads.Complete();
            ads.Complete();  // reported twice
        }
        EXPECT_NEAR(Coins() - before, profit * c.times, profit * 1e-6);
        EXPECT_FALSE(manager->mUI_MergeReward->IsShown());
        EXPECT_EQ(PlayerData::Diamonds, 0);
        manager->DisableHud();  // a second close pays nothing more
        EXPECT_NEAR(Coins() - before, profit * c.times, profit * 1e-6);
    }
    // One for each round: neither the repeated video report nor the second close may be counted.
    EXPECT_EQ(RewardTally::mergeRewards, 3);
}

// Each answer gets a new GameWorld. The declined run expects a tally of 0 after the watched run
// reached 1, so the tally has to start afresh with each game.
TEST(SuperMergeOnTheMainScene, TheVideoMakesABiggerMergeAndDecliningMergesNormally) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch);
        GameWorld game;
        ASSERT_TRUE(game.Boot());
        PlayerData::Level = 6;
        PlayerData::SaveLevel();
        PlayerData::SaveItemStatic(1, 0, 0);
        game.OpenMainScene();
        testing::ScriptedRewardedAd ads;
        GameManager& board = game.Board();
        SuperMergeManager* manager = SuperMergeManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
        const ItemNodeData* one = GameCatalogue::GetTables().planes->GetDataItemWithLevel(1);
        // Merge level-1 pairs until the offer comes (one in ten).
        for (int tries = 0; tries < 60 && !manager->mUI_superMergeMgr->IsShown(); ++tries) {
            // A merge without an offer leaves level 2 here, so the cell is cleared and given a
            // level 1 plane again. On the first try the saved plane is kept.
            if (NodeComponent* n = game.Node(0, 0); !n || n->GetLevel() != 1) {
                board.SetNodeInGrid(0, 0, nullptr);
                board.SetBaseItemGrid(one, 0, 0);
            }
            board.SetBaseItemGrid(one, 1, 0);
            board.SetUnFreeIndexGrid(1, 0);
            game.World().StepSeconds(0.3);
            game.World().Drag(game.CellCentre(1, 0), game.CellCentre(0, 0));
            game.World().StepSeconds(0.5);
            if (UnlockManager* unlock = UnlockManager::Instance.Get()) unlock->CloseCard();  // level 2's card
        }
        // If the draws are independent, all 60 tries miss with a chance of 0.9^60, about 0.2%.
        ASSERT_TRUE(manager->mUI_superMergeMgr->IsShown());
        // The merge waits for the answer: the target is still level 1 while the offer is open.
        ASSERT_EQ(game.Node(0, 0)->GetLevel(), 1);
        if (watch) {
            ASSERT_TRUE(Click(game, BoostsContent::SuperMergeVideo));
            ASSERT_EQ(ads.LastPlacement(), "SuperMerge");
            ads.Complete();
            ads.Complete();  // reported twice: one merge
        } else {
            ASSERT_TRUE(Click(game, BoostsContent::SuperMergeClose));
        }
        game.World().StepSeconds(0.5);
        EXPECT_FALSE(manager->mUI_superMergeMgr->IsShown());
        ASSERT_NE(game.Node(0, 0), nullptr);
        // After the video either level 2 or 3 is accepted; declining must give exactly 2, the
        // plain result of two level 1 planes.
        if (watch)
            EXPECT_TRUE(game.Node(0, 0)->GetLevel() == 2 || game.Node(0, 0)->GetLevel() == 3);
        else
            EXPECT_EQ(game.Node(0, 0)->GetLevel(), 2);
        // Whichever answer was given, the dragged plane must be used up.
        EXPECT_EQ(game.Node(1, 0), nullptr);
        EXPECT_EQ(RewardTally::superMerges, watch ? 1 : 0);
        EXPECT_TRUE(board._IsReady);
    }
}

}  // namespace
}  // namespace pelorin
