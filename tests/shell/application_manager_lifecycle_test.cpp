/*
 * Drives the manager through creation, pause and quit, and checks what it leaves in the settings
 * and the preferences, then what its alerts and gift-box draws give. ManagerScene fills the data
 * tables; its Start loads the player data and builds the manager, so stored values a test needs
 * are written before Start. PlayerData is static state shared with the manager, and the tests
 * change it directly between calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/contains.h"
#include "core/game_config.h"
#include "core/entry/message_manager_extension.h"
#include "localization/application_language.h"
#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

// 1 March 2024, 09:05:07 UTC.
constexpr double kMarch2024 = 1709283907.0;

// A text that does not parse is reported as a failure naming the key, but the test runs on: ASSERT
// cannot be used in a function that returns a value.
double StoredBalance(const Preferences& p, const std::string& key) {
    double v = -1;
    EXPECT_TRUE(PlayerData::TryParseBalance(p.GetString(key, "<none>"), v)) << key;
    return v;
}

struct ManagerScene {
    ManagerScene() {
        // Player levels 1 to 20, listed out of order; level 20 cannot be left.
        for (int level : {3, 1, 20, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            levels._LevelProperties.push_back({level, level == 20 ? 0 : level * 100, 8, 4});
        for (int level : {5, 2, 9}) {
            ItemNodeData plane;
            plane.Level = level;
            planes._ItemNodeDatas.push_back(plane);
        }
    }
    // Kept apart from the constructor so that a test can set preferences before PlayerData::Load.
    // The table pointers are set inside the Build callback, so they are in place before the
    // manager's Awake.
    void Start() {
        PlayerData::Load();
        world.GetEngine().Build([&] {
            manager = &SceneObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
            manager->_LevelData = &levels;
            manager->_ItemNodeGroupData = &planes;
        });
    }
    TestWorld world;
    LevelData levels;
    ItemNodeGroupData planes;
    ApplicationManager* manager = nullptr;
};

TEST(ApplicationManagerLifecycle, CreationFillsTheSettings) {
    ManagerScene s;
    s.world.Prefs().SetInt("PlayerLevel", 3);
    s.Start();
    EXPECT_EQ(GameConfig::_MaxLevel, 20);
    EXPECT_EQ(GameConfig::_MaxLevelItem, 9);
    EXPECT_EQ(GameConfig::_DiamondBuySpeedUp, 3);
    EXPECT_EQ(s.world.App().TargetFrameRate(), 60);
    EXPECT_FALSE(s.world.App().MultiTouchEnabled());
    EXPECT_TRUE(s.manager->_IsUpdate);
    EXPECT_EQ(Contains::ExpNeedReach, 300);

    // After a level-up, and for a level without a row.
    for (auto [level, exp] : {std::pair{20, 0}, std::pair{21, -1}, std::pair{1, 100}}) {
        // Level 20 has a row holding 0, while 21 has no row and gives -1, so the last level and an
        // unknown one stay distinct.
        PlayerData::Level = level;
        s.manager->LoadLevelParameter();
        EXPECT_EQ(Contains::ExpNeedReach, exp) << level;
    }
}

TEST(ApplicationManagerLifecycle, PausingSavesTheLastOnlineTimeAndTheExactBalances) {
    ManagerScene s;
    s.Start();
    PlayerData::Coins = 12.2;
    PlayerData::CoinUnit = 2;
    PlayerData::SaveCoins();
    PlayerData::Coins = 12.999999;  // held back by the throttle
    // The whole part is 12 in both saves, so this one is not written and the store lags behind
    // until the pause.
    PlayerData::SaveCoins();
    PlayerData::Coca = 3.75;
    PlayerData::SaveCoca();
    s.world.Clock().Set(kMarch2024);

    s.world.GetEngine().SendApplicationPause(false);  // resuming writes nothing
    EXPECT_FALSE(s.world.Prefs().HasKey("PlayerTimeOnline"));

    s.world.GetEngine().SendApplicationPause(true);
    // The month comes first: 1 March is 03/01.
    EXPECT_EQ(s.world.Prefs().GetString("PlayerTimeOnline"), "03/01/2024 09:05:07");
    EXPECT_EQ(PlayerData::_LastTimeOnline, "03/01/2024 09:05:07");
    EXPECT_EQ(StoredBalance(s.world.Prefs(), "PlayerCoins"), 12.999999);
    EXPECT_EQ(s.world.Prefs().GetInt("PlayerCoinsUnit", -1), 2);
    EXPECT_EQ(StoredBalance(s.world.Prefs(), "PlayerCoca"), 3.75);
}

TEST(ApplicationManagerLifecycle, QuittingSavesTheExactBalances) {
    ManagerScene s;
    s.Start();
    PlayerData::Coins = 0.5;
    PlayerData::Coca = 0.25;
    PlayerData::SaveCoins();  // no whole part moved: nothing written
    PlayerData::SaveCoca();
    // Without this check the test could pass on values the two saves had already written.
    ASSERT_FALSE(s.world.Prefs().HasKey("PlayerCoins"));
    s.world.GetEngine().SendApplicationQuit();
    EXPECT_EQ(StoredBalance(s.world.Prefs(), "PlayerCoins"), 0.5);
    EXPECT_EQ(StoredBalance(s.world.Prefs(), "PlayerCoca"), 0.25);
}

TEST(ApplicationManagerLifecycle, AlertsShowTheirLanguageTexts) {
    ManagerScene s;
    s.Start();
    std::string shown;
    // The token is declared after shown and so is destroyed first, before the string the lambda
    // refers to.
    EntryToken messages = MessageManagerExtension::Entry::Install(
        {.ShowMessage = [&](const std::string& message) { shown = message; }});
    ApplicationLanguage::Text_description_no_more_ads = "no ads";
    ApplicationLanguage::Text_description_no_more_diamonds = "no diamonds";
    ApplicationLanguage::Text_description_no_more_park = "no park";
    ApplicationLanguage::Text_description_wheel_lucky_times = "no spins";
    struct Case {
        void (ApplicationManager::*alert)();
        const char* text;
    };
    // The shown text is not emptied between cases, but the four texts differ, so an alert that
    // sent nothing would fail on the text left by the one before.
    for (Case c : {Case{&ApplicationManager::AlertNoAdsAvailable, "no ads"},
                   Case{&ApplicationManager::AlertNoDiamond, "no diamonds"},
                   Case{&ApplicationManager::AlertNoMorePark, "no park"},
                   Case{&ApplicationManager::AlertWheelLuckTimes, "no spins"}}) {
        (s.manager->*c.alert)();
        EXPECT_EQ(shown, c.text);
    }
}

TEST(ApplicationManagerLifecycle, GiftBoxLevelsFollowThePlayerLevel) {
    ManagerScene s;
    RandomReward rewards, touch;
    // Each level lists a single item, so the draw has one outcome whatever the seed: at level 2, 7
    // from rewards and 3 from touch.
    rewards._RewardProperties = {{1, {{4, 100}}}, {2, {{7, 100}}}};
    touch._RewardProperties = {{1, {{2, 100}}}, {2, {{3, 100}}}};
    s.Start();
    s.manager->_RandomReward = &rewards;
    s.manager->_RandomTouchBox = &touch;
    PlayerData::Level = 2;
    EXPECT_EQ(s.manager->GetRandomItemReward(), 7);
    EXPECT_EQ(s.manager->GetRandomItemTouchBox(), 3);
    PlayerData::Level = 1;
    EXPECT_EQ(s.manager->GetRandomItemReward(), 4);
}

}  // namespace
}  // namespace pelorin
