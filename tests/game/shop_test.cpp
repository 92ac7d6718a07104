// The shop, the equipment and the coca exchange on the real main scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "core/contains.h"
#include "core/entry/ad_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "economy/coca_manager.h"
#include "flight/earning_manager.h"
#include "economy/coin_bonus_window.h"
#include "economy/equipment_manager.h"
#include "economy/ui_coca_manager.h"
#include "economy/shop_manager.h"
#include "core/records/item_diamond_prices.h"
#include "economy/ui_equipment_manager.h"
#include "economy/ui_item_view.h"
#include "economy/ui_other_view.h"
#include "economy/ui_shop_manager.h"
#include "game/game_world.h"
#include "hud/game_action_manager.h"
#include "hud/message_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/number_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using CurrencyId = CurrencyEnums::CurrencyId;
using AbilityId = EquipmentEnums::AbilityId;

// Presses and releases at the middle of the element's screen rectangle, so the click goes through
// the pointer like a player's. It steps no frame itself, and a null target fails the test but
// returns only from Click.
void Click(GameWorld& game, SceneObject* target) {
    ASSERT_NE(target, nullptr);
    Rect r = target->GetComponent<RectTransform>()->ScreenRect();
    game.World().PressScreen(r.Center());
    game.World().ReleaseScreen();
}

SceneObject* ShopButton(GameWorld& game) { return game.World().GetEngine().FindByName("Shop"); }

UIShopManager& Shop() { return *UIShopManager::Instance.Get(); }

// The plane row showing `level` (the list starts at level 1).
UIItemView* Row(int level) {
    // Goes by the level a row reports now, not by its place in the list. Tests that refill a row
    // with another record therefore keep the reference they took first.
    for (auto& ref : Shop()._ItemViews)
        if (ref.Get() && ref->GetLevel() == level) return ref.Get();
    return nullptr;
}

// Counts only cells whose node comes from the box pool; free cells give null and are skipped, and
// planes standing on the board do not count.
int BoxesOnBoard(GameManager& board) {
    int n = 0;
    for (int x = 0; x < board._Column; ++x)
        for (int y = 0; y < board._Row; ++y)
            if (NodeComponent* node = board.GetNodeInGrid(x, y); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemBox)
                ++n;
    return n;
}

TEST(ShopEndToEnd, ClickTheShopBuyAPlaneSeeItOnTheBoardAndFindItAfterARestart) {
    testing::TempDir dir;
    const std::string save = (std::filesystem::path(dir.String()) / "save.db").string();
    const ItemNodeData* trainer = nullptr;
    {
        GameWorld game(save);
        ASSERT_TRUE(game.Boot());
        // Set after Boot, which loads the balances from the save, and written back at once so the
        // stored balance is 500 before anything is bought.
        PlayerData::Coins = 500;
        PlayerData::SaveExactBalances();
        game.OpenMainScene();
        trainer = GameCatalogue::GetTables().planes->GetDataItemWithLevel(1);
        ASSERT_EQ(BoxesOnBoard(game.Board()), 0);

        Click(game, ShopButton(game));
        ASSERT_TRUE(ShopManager::Instance->IsOpen());
        EXPECT_EQ(Shop()._LabelShop->text, "Shop");
        UIItemView* row = Row(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_TextPrices->text, "50");
        EXPECT_TRUE(row->_BuyButton->interactable);
        Click(game, &row->_BuyButton->GetObject());
        EXPECT_DOUBLE_EQ(PlayerData::Coins, 500 - trainer->Prices);
        EXPECT_EQ(BoxesOnBoard(game.Board()), 1) << "the bought plane's box stands on a free cell";
        EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 1);
        // The price grows by the plane's own coefficient after one purchase: 50 times
        // PricesCoefficient. The small tolerance allows for float rounding.
        EXPECT_NEAR(row->_Prices, trainer->Prices * trainer->PricesCoefficient, 1e-4) << "the next one costs more";
        Click(game, game.World().GetEngine().FindByName("Close"));
        EXPECT_FALSE(ShopManager::Instance->IsOpen());
    }
    // The balances are static and outlive the first game. Clearing them makes sure that the 450
    // checked below (500 - 50) comes from the save file and not from memory.
    PlayerData::Reset();
    GameWorld again(save);
    ASSERT_TRUE(again.Boot());
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 450);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 1);
    again.OpenMainScene();
    again.World().StepSeconds(1);
    int planes = 0;
    GameManager& board = again.Board();
    // Nodes are counted by level, whatever pool they come from, so the bought plane is found
    // whether or not it still stands in its box.
    for (int x = 0; x < board._Column; ++x)
        for (int y = 0; y < board._Row; ++y)
            if (NodeComponent* n = board.GetNodeInGrid(x, y); n && n->GetLevel() == 1) ++planes;
    EXPECT_EQ(planes, 1);
}

class ShopTest : public ::testing::Test {
protected:
    // Each test gets its own freshly booted world. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(game_.Boot());
        game_.OpenMainScene();
    }
    GameWorld game_;
};

TEST_F(ShopTest, PriceAfterPurchasesGrowsInStepsAndTakesTheDiscount) {
    struct Case {
        int bought;
        float coefficient;
        float discount;
        double expected;
    };
    // The expected price is base × (1 - discount) × coefficient^bought. Three purchases at 1.2
    // with 10% off give 90 × 1.728 = 155.52, and seven at 1.1 without a discount give about
    // 194.87.
    for (const Case& c : {Case{0, 1.2f, 0, 100}, Case{3, 1.2f, 0.1f, 90 * std::pow(1.2, 3)},
                          Case{7, 1.1f, 0, 100 * std::pow(1.1, 7)}, Case{12, 1.1f, 0.05f, 95 * std::pow(1.1, 12)}}) {
        // Has to come before SetPrices, which takes the number of purchases from the player data
        // of the row's level and not as an argument.
        PlayerData::SaveItemProfitCoefficient(3, c.bought);
        UIItemView& row = *Row(3);
        row.SetPrices(100, 0, c.coefficient, c.discount);
        // A price is kept as a number and a power of 1000, so 1.5 with unit 1 means 1500. Both
        // parts are joined before comparing, and the tolerance is relative because 1.2f is not
        // exactly 1.2 and the error grows with the power.
        double value = row._Prices * std::pow(1000.0, row._PriceUnit);
        EXPECT_NEAR(value, c.expected, c.expected * 1e-6) << c.bought;
    }
}

TEST_F(ShopTest, CurrencyBandsAndSilhouettes) {
    PlayerData::LastLevelUnlocked = 14;  // its BuyFromLevel is 10
    PlayerData::Diamonds = 1000;
    // 999 × 1000^3 coins and 1000 diamonds, so that a row that cannot be bought is refused for its
    // level and not for lack of money.
    PlayerData::Coins = 999;
    PlayerData::CoinUnit = 3;
    Shop().RefreshItemView();
    ASSERT_EQ(GameCatalogue::GetTables().planes->GetDataItemWithLevel(14)->BuyFromLevel, 10);
    UIItemView& row = *Row(1);
    struct Case {
        int index;  // record index = level - 1
        bool unlocked, buyable;
        CurrencyId currency;
    };
    // With level 14 unlocked and its BuyFromLevel at 10, level 10 (index 9) sells for coins,
    // levels 11 and 12 for diamonds, and level 13 is unlocked but not for sale. Level 15 (index
    // 14) lies above the last unlocked level and is shown only as a silhouette.
    for (const Case& c : {Case{9, true, true, CurrencyId::Cash}, Case{10, true, true, CurrencyId::Diamonds},
                          Case{11, true, true, CurrencyId::Diamonds}, Case{12, true, false, CurrencyId::Cash},
                          Case{14, false, false, CurrencyId::Cash}}) {
        Shop().FillItem(row, c.index);
        EXPECT_EQ(row._IsUnlock, c.unlocked) << c.index;
        EXPECT_EQ(row._IsCanBuy, c.buyable) << c.index;
        EXPECT_EQ(row._CurrencyId, c.currency) << c.index;
        EXPECT_EQ(row._BuyButton->interactable, c.buyable) << c.index;
        if (!c.buyable) {
            EXPECT_EQ(row._TextPrices->text, "????") << c.index;
        }
        if (!c.unlocked) {
            EXPECT_EQ(row._TextName->text, "????");
            EXPECT_FLOAT_EQ(row._IconItem->color.a, 0.3f);
        }
        if (c.currency == CurrencyId::Diamonds) {
            EXPECT_FALSE(row._TransformBanner->ActiveSelf());
        }
    }
}

TEST_F(ShopTest, AFullBoardShowsTheAlertAndChargesNothing) {
    PlayerData::Coins = 900;
    GameManager& board = game_.Board();
    while (board.IsFreeIndexGrid()) board.SetBoxReward(1);
    ShopManager::Instance->EnableShop();
    // Read after the board is filled, so that only the refused purchase could change it. The 900
    // coins would pay for the plane at 50, which leaves the lack of room as the reason for the
    // refusal.
    const int saved = PlayerData::GetNumberBuyItemProfitCoefficient(1);
    Row(1)->TouchDown();
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 900);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), saved);
    EXPECT_TRUE(MessageManager::Instance->_IsEnableMessage) << "the no-room alert is up";
}

TEST_F(ShopTest, DiamondRowsChargeDiamondsAndNeverGrowOrCount) {
    PlayerData::LastLevelUnlocked = 14;
    PlayerData::Diamonds = 100;
    Shop().RefreshItemView();
    UIItemView& row = *Row(1);
    Shop().FillItem(row, 10);  // level 11, for diamonds
    const double price = row._Prices;
    ASSERT_GT(price, 0);
    row.TouchDown();
    EXPECT_EQ(PlayerData::Diamonds, 100 - static_cast<int>(price));
    // Diamond purchases are not counted, and the count is what drives price growth, so the
    // refilled row below asks the same price again.
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(11), 0);
    Shop().FillItem(row, 10);
    EXPECT_DOUBLE_EQ(row._Prices, price);

    // A level without a diamond price is not for sale, even when refreshed.
    ItemDiamondPrices none;
    Shop()._ItemDiamondPrices = &none;
    Shop().FillItem(row, 10);
    EXPECT_FALSE(row._IsCanBuy);
    EXPECT_FALSE(row._BuyButton->interactable);
    // Calls the handler directly, past the disabled button, to show that the row itself also
    // refuses to sell.
    row.TouchDown();
    EXPECT_EQ(PlayerData::Diamonds, 100 - static_cast<int>(price)) << "nothing charged, no diamond added";
}

TEST_F(ShopTest, EquipmentChainPercentsAndTheDiscountReprices) {
    EquipmentManager& equipment = *EquipmentManager::Instance.Get();
    EXPECT_TRUE(equipment.IsUnlockedToBuy(AbilityId::DiscountBuy, 1));
    EXPECT_FALSE(equipment.IsUnlockedToBuy(AbilityId::DiscountBuy, 2));
    ShopManager::Instance->EnableShop();
    Shop().EnableTabOther();
    UIOtherView* discount1 = nullptr;
    UIOtherView* discount2 = nullptr;
    for (auto& ref : Shop()._OtherViews) {
        if (ref->_AbilityId == AbilityId::DiscountBuy && ref->_Level == 1) discount1 = ref.Get();
        if (ref->_AbilityId == AbilityId::DiscountBuy && ref->_Level == 2) discount2 = ref.Get();
    }
    ASSERT_TRUE(discount1 && discount2);
    EXPECT_EQ(discount2->_TextPrices->text, "????");
    EXPECT_FALSE(discount2->_BuyButton->interactable);
    // Called directly, since the disabled button would not let a click through. The refusal has to
    // come from the purchase code.
    discount2->OnBuyOther();
    EXPECT_EQ(equipment.GetLevel(AbilityId::DiscountBuy), 0) << "level 2 is not sold before level 1";

    PlayerData::Coins = 900;
    PlayerData::CoinUnit = 1;
    discount1->OnBuyOther();
    EXPECT_EQ(equipment.GetLevel(AbilityId::DiscountBuy), 1);
    EXPECT_FLOAT_EQ(equipment.GetPercents(AbilityId::DiscountBuy), 0.02f);
    EXPECT_EQ(game_.World().Prefs().GetInt("discount_buy", 0), 1);
    EXPECT_TRUE(discount1->_TransformOwnedActive->ActiveSelf());
    EXPECT_NE(discount2->_TextPrices->text, "????");
    EXPECT_FLOAT_EQ(Shop()._DiscountPercent, 0.02f);
    // 50 less 2% is 49. The plane rows follow the purchase without the shop being reopened.
    EXPECT_NEAR(Row(1)->_Prices, 50 * 0.98, 1e-6) << "plane rows re-priced at once";
    EXPECT_TRUE(Row(1)->_TransformBanner->ActiveSelf());
    EXPECT_EQ(Row(1)->_TextDiscount->text, "02%");

    // The coin bonus factor and the fixed double bonus.
    EXPECT_FLOAT_EQ(equipment.GetPercents(AbilityId::MultiRewardCoins), 4.0f);
    EXPECT_FLOAT_EQ(equipment.GetPercents(AbilityId::FlightMultiRewardCoins), 1.0f);
}

TEST_F(ShopTest, CoinBonusWindowAcrossRestartsAndClockChanges) {
    FakeClock& clock = game_.World().Clock();
    GameActionManager& actions = *GameActionManager::Instance.Get();
    actions.SetMultiRewardCoins(200);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120) << "clamped to 120 s";
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 4.0f) << "shown x5.00, pays x5";
    SceneObject* icon = UIEquipmentManager::Instance->_IconTransform["multi_reward_coins"].Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(UIEquipmentManager::Instance->_IconText["multi_reward_coins"]->text, "x5.00");
    // Earning pays what the icon shows: x5 alone, and x6 with the double bonus as well.
    double value = 10;
    int unit = 0;
    EarningManager::Instance->GetRealEarning(value, unit);
    // GetRealEarning overwrites `value` in place: 10 × (1 + 4) = 50. The value is set back to 10
    // before the next call, where both bonuses give 10 × (1 + 4 + 1) = 60; they add up and do not
    // multiply.
    EXPECT_DOUBLE_EQ(value, 50);
    PlayerData::TotalTimeFlightMultiRewardCoins = 60;
    actions.SetDoubleMultiRewardCoins();
    value = 10;
    EarningManager::Instance->GetRealEarning(value, unit);
    EXPECT_DOUBLE_EQ(value, 60);

    clock.Advance(100);
    // 100 of the 120 seconds have passed, so 20 remain.
    EXPECT_EQ(CoinBonusWindow::Remaining(PlayerData::_LastTimeMultiRewardCoins, PlayerData::TotalTimeMultiRewardCoins), 20);
    clock.Advance(60);  // over; a late reward opens a fresh window
    actions.SetMultiRewardCoins(60);
    // The first window ended 40 seconds ago, at 160 of its 120 seconds, so the new reward counts
    // in full from now and nothing of the old total is added.
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 60);
    EXPECT_EQ(CoinBonusWindow::Remaining(PlayerData::_LastTimeMultiRewardCoins, 60), 60);

    // Clock set back ten years: the saved start lies in the future and the window ends at once.
    clock.Advance(-10.0 * 365 * 86400);
    UIEquipmentManager::Instance->RefreshStatusEquipments();
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 0);
    EXPECT_FALSE(icon->ActiveSelf());
    // Forward ten years: a fresh window still lasts its 120 s at most.
    actions.SetMultiRewardCoins(90);
    clock.Advance(10.0 * 365 * 86400);
    // The remaining time stops at 0 and does not go negative, however long ago the window started.
    EXPECT_EQ(CoinBonusWindow::Remaining(PlayerData::_LastTimeMultiRewardCoins, PlayerData::TotalTimeMultiRewardCoins), 0);
}

TEST_F(ShopTest, CocaMinMaxAndExchange) {
    CocaManager& coca = *CocaManager::Instance.Get();
    struct Case {
        double coins;
        int unit;
        bool useMax;
        double amount;
        bool blue;
        double coinsAfter, cocaAfter;
    };
    // One coca costs 10,000 coins. 12 with unit 1 is 12,000 and leaves 2,000; 25 with unit 1 buys
    // 2.5 at the maximum; 9,000 falls short of the smallest offer of 1, so the field is not blue
    // and nothing changes. With 500 coins the amount is 0 and the exchange leaves both balances
    // alone.
    for (const Case& c : {Case{9, 1, false, 1, false, 9, 0}, Case{12, 1, false, 1, true, 2, 1},
                          Case{25, 1, true, 2.5, true, 0, 2.5}, Case{500, 0, false, 0, true, 500, 0}}) {
        PlayerData::Coins = c.coins;
        PlayerData::CoinUnit = c.unit;
        PlayerData::Coca = 0;
        PlayerData::CocaUnit = 0;
        // Opening the window sets the starting amount from the balance, so the balances are
        // written first.
        coca.EnableHud();
        if (c.useMax) coca.MaxValue();
        EXPECT_DOUBLE_EQ(coca._ExchangeValue * std::pow(1000.0, coca._ExchangeUnit), c.amount) << c.coins;
        NumberField& field = *coca._UiCocaManager->_IPValueExchange.Get();
        EXPECT_EQ(field.textColor.b == 1, c.blue) << c.coins;
        coca.ExchangeValue();
        // Both sides are turned into plain coins, because the exchange may leave the same balance
        // in another unit, such as 2,000 with unit 0 for 2 with unit 1.
        EXPECT_NEAR(PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit), c.coinsAfter * std::pow(1000.0, c.unit), 1e-6);
        EXPECT_DOUBLE_EQ(PlayerData::Coca, c.cocaAfter);
        coca.DisableHud();
    }
    coca._ExchangeValue = 0;
    // Zero is the lower limit, so minus leaves the amount there, and plus then goes up by one.
    coca.MinusValue();
    EXPECT_EQ(coca._ExchangeValue, 0);
    coca.PlusValue();
    EXPECT_EQ(coca._ExchangeValue, 1);
    EXPECT_EQ(game_.World().Prefs().GetString(PlayerData::KeyCoca, ""), PlayerData::BalanceText(0)) << "saved";
}

TEST_F(ShopTest, EveryClosingAsksForOneInterstitialAndTheFifthAFullScreenAd) {
    int interstitials = 0, fullScreen = 0;
    AdPlacementManagerExtension::Hooks placement;
    placement.ShowInterstitialAd = [&] { ++interstitials; };
    EntryToken p = AdPlacementManagerExtension::Entry::Install(std::move(placement));
    // Holds the ad's completion callback instead of running it, so the test can look at the state
    // while the ad is still on screen.
    std::function<void()> completeAd;
    AdManagerExtension::Hooks ads;
    ads.IsFullScreenAvailable = [] { return true; };
    ads.ExecuteFullScreenAds = [&](AdManagerExtension::Callback done, AdManagerExtension::Callback) {
        ++fullScreen;
        completeAd = done;
    };
    EntryToken a = AdManagerExtension::Entry::Install(std::move(ads));
    game_.World().StepSeconds(121);
    for (int i = 0; i < 5; ++i) {
        ShopManager::Instance->EnableShop();
        Shop().Close();
    }
    Shop().Close();  // a second close of a closed shop asks for nothing
    EXPECT_EQ(interstitials, 5);
    EXPECT_EQ(fullScreen, 1);
    // The counter stays at 4 while the ad runs and returns to 0 only when the ad reports
    // completion.
    EXPECT_EQ(Contains::NumberTimeOpenShop, 4);
    // Calling an empty std::function throws, so the test first makes sure that the ad request
    // handed over a callback.
    ASSERT_TRUE(completeAd);
    completeAd();
    EXPECT_EQ(Contains::NumberTimeOpenShop, 0);

    CocaManager::Instance->EnableHud();
    CocaManager::Instance->DisableHud();
    CocaManager::Instance->DisableHud();
    // The coca window follows the same rule: its one real closing brings the total from 5 to 6 and
    // the repeated one adds nothing.
    EXPECT_EQ(interstitials, 6);
}

}  // namespace
}  // namespace pelorin
