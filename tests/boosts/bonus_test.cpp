// The bonus object: its timer from the saved moment (also across a restart and a changed clock),
// the strict tap area, the weighted draw, one prize per offer and the mission event.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boosts/bonus_manager.h"
#include "boosts/reward_tally.h"
#include "boosts/scripted_rewarded_ad.h"
#include "boosts/ui_bonus_manager.h"
#include "core/action_event_dispatcher.h"
#include "core/entry/game_action_manager_extension.h"
#include "core/entry/mission_manager_extension.h"
#include "core/mission_event_dispatcher.h"
#include "core/records/data_asset_error.h"
#include "core/unit.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/random.h"
#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin::testing {
namespace {

// 315,576,000 seconds, far beyond the 120-second wait in either direction.
constexpr double TenYears = 10 * 365.25 * 24 * 3600.0;
using Id = BonusEnums::BonusId;

// Runs a BonusManager with its panel, tap object and event bus, while the rewarded video and the
// timed coin bonus are replaced by recorders. The scene points at `data` and `units_` in here and
// the hooks capture `this`, so the fixture has to stay in one place.
class BonusFixture {
    TestWorld world_;

public:
    // The prizes are stored before Build(), which hands the manager the address of `data`. With
    // the single default prize the draw has one outcome, so a test can expect exactly 5 diamonds.
    explicit BonusFixture(std::vector<BonusData::BonusProperty> prizes = {{Id::FreeDiamonds, 5, "icon_diamond", 1}}) {
        data._BonusProperties = std::move(prizes);
        units_._UnitProperties = {{0, "K"}};
        coins_ = GameActionManagerExtension::Entry::Install({.SetMultiRewardCoins = [this](int s) { multiSeconds += s; }});
        Build();
    }
    TestWorld& World() { return world_; }
    // Only what was saved comes back, because PlayerData is cleared and read from the store before
    // the new scene is built. `ads`, `multiSeconds` and `bonusEvents` belong to the fixture and
    // carry over.
    void Restart() {
        for (SceneObject* o : scene_) world_.GetEngine().Destroy(o);
        world_.Step();
        PlayerData::Reset();
        PlayerData::Load();
        Build();
    }
    // Seconds stepped until the object can be tapped (or the limit).
    double SecondsUntilShown(double limit = 400) {
        // Adds up frames, not clock readings: 0 if the object is already shown, about `limit` if
        // it never appears. The limit turns an endless wait into a failed expectation instead of a
        // hanging test.
        double t = 0;
        for (; t < limit && !bonus->IsEnableBonusReward; t += TestWorld::kFrame) world_.Step();
        return t;
    }

    BonusManager* bonus = nullptr;
    UIBonusManager* ui = nullptr;
    SceneObject* object = nullptr;
    BonusData data;
    ScriptedRewardedAd ads;
    int multiSeconds = 0;
    int bonusEvents = 0;

private:
    void Build() {
        world_.GetEngine().Build([&] {
            SceneObject* bus = SceneObject::Create("Bus");
            bus->AddComponent<ActionEventDispatcher>();
            bus->AddComponent<MissionEventDispatcher>();
            auto* app = &SceneObject::Create("App")->AddComponent<ApplicationManager>();
            app->_Unit = &units_;
            object = SceneObject::Create("BonusObject");
            object->GetTransform().SetPosition({1, 2, 0});
            SceneObject* panel = SceneObject::Create("BonusPanel");
            ui = &panel->AddComponent<UIBonusManager>();
            ui->_TransformBonusHud = panel;
            panel->SetActive(false);
            bonus = &SceneObject::Create("BonusManager")->AddComponent<BonusManager>();
            bonus->_UiBonusManager = ui;
            bonus->_BonusData = &data;
            bonus->_TransformBonus = object;
            // The centre (1, 2), these sizes and the resulting edges are all exact in floating
            // point, which lets a test tap precisely on an edge.
            bonus->_WidthBonusCar = 1;
            bonus->_HeightBonusCar = 0.5f;
            scene_ = {bus, &app->GetObject(), object, panel, &bonus->GetObject()};
        });
        // Needs the manager and the bus of the scene just built, so each rebuild registers again.
        MissionManagerExtension::RegisterActionEvent(bonus, MissionEnums::MissionId::GetBonus,
                                                     EventCallback([this](const std::any&) { ++bonusEvents; }));
        world_.Step();
    }

    Unit units_;
    std::vector<SceneObject*> scene_;
    EntryToken coins_;
};

TEST(Bonus, ShownAtOnceOnAFreshSaveAndCollectedOncePerVideo) {
    BonusFixture f;
    EXPECT_NEAR(f.SecondsUntilShown(), 0.2, 0.05);
    EXPECT_TRUE(f.object->ActiveSelf());
    f.bonus->PostPositionBonusReward({1.2f, 2.1f, 0});
    ASSERT_TRUE(f.bonus->IsEnable);
    f.ui->WatchAdsForReward();
    ASSERT_EQ(f.ads.LastPlacement(), "BonusWatchAdsForReward");
    EXPECT_EQ(PlayerData::Diamonds, 0);
    f.ui->WatchAdsForReward();  // asked twice before either ended
    f.bonus->OnApplicationPause(true);  // the video takes the screen and gives it back
    f.bonus->OnApplicationPause(false);
    f.ads.Complete();
    f.ads.Complete();  // reported twice
    // Complete() answers the newest request and this the oldest, so both callbacks have run
    // whether or not the second ask recorded its own.
    f.ads.requests.front().reward();
    f.bonus->OnWatchAdsCompleted();  // and a late one straight in
    EXPECT_EQ(PlayerData::Diamonds, 5);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerDiamonds", -1), 5);
    EXPECT_EQ(f.bonusEvents, 1);
    EXPECT_EQ(RewardTally::bonuses, 1);
    EXPECT_FALSE(f.bonus->IsEnable);
    EXPECT_FALSE(f.bonus->IsEnableBonusReward);
    // No frame has run since the prize was paid, so the saved text must match the present moment
    // exactly.
    EXPECT_EQ(f.World().Prefs().GetString("PlayerAppearBonus", ""), Helper::GetUtcTimeString());
    EXPECT_NEAR(f.SecondsUntilShown(), 120.2, 1.05);
}

TEST(Bonus, TheTimerCountsFromTheSavedMomentAcrossARestartAndAChangedClock) {
    // The wait is 120 s less the time since the collection, plus the 0.2 s seen on a fresh save:
    // 50 s ago leaves 70.2, 500 s ago leaves 0.2. A moment in the future gives the full 120.2, not
    // ten years more.
    struct Case {
        double collectedAgo;
        double expectWait;
    } cases[] = {{50, 70.2}, {500, 0.2}, {-TenYears, 120.2}, {TenYears, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collectedAgo);
        BonusFixture f;
        // Back, save, forward again: the stored moment lies `collectedAgo` seconds in the past (in
        // the future when negative), while the clock ends where it began.
        f.World().Clock().Advance(-c.collectedAgo);
        PlayerData::_LastTimeAppearBonusReward = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeAppearBonusReward();
        f.World().Clock().Advance(c.collectedAgo);
        f.Restart();
        EXPECT_NEAR(f.SecondsUntilShown(), c.expectWait, 1.05);
    }
}

TEST(Bonus, ATapOnTheEdgeOfTheAreaDoesNotOpenThePanel) {
    BonusFixture f;
    // Shown first, so that a hidden object is not the reason the taps are refused.
    f.SecondsUntilShown();
    // The area is 1 x 0.5 around (1, 2): its edges are x = 0.5, 1.5 and y = 1.75, 2.25.
    for (Vector3 p : {Vector3{0.5f, 2, 0}, Vector3{1.5f, 2, 0}, Vector3{1, 1.75f, 0}, Vector3{1, 2.25f, 0}}) {
        f.bonus->PostPositionBonusReward(p);
        EXPECT_FALSE(f.bonus->IsEnable) << p.x << "," << p.y;
    }
    f.bonus->PostPositionBonusReward({1.49f, 2.24f, 0});
    EXPECT_TRUE(f.bonus->IsEnable);
}

TEST(Bonus, TheDrawTakesTheFirstEntryAtZeroAndClosingKeepsThePrizeOnOffer) {
    BonusData d;
    d._BonusProperties = {{Id::X5RewardCoins, 60, "a", 0}, {Id::RandomBox, 2, "b", 100}};
    // The running sums of the weights are 0 and 100, and the results fit taking the first sum that
    // reaches the draw: 0 picks the entry of weight 0, while 1 and 100 pick the second.
    EXPECT_EQ(d.IndexForDraw(0), 0);
    EXPECT_EQ(d.IndexForDraw(1), 1);
    EXPECT_EQ(d.IndexForDraw(100), 1);

    // Two different prizes, so a new draw at each opening would be likely to show another id
    // within the five rounds.
    BonusFixture f({{Id::X5RewardCoins, 60, "fx_coin_burst", 1}, {Id::FreeDiamonds, 5, "icon_diamond", 1}});
    f.SecondsUntilShown();
    f.bonus->EnableBonusManager();
    const Id offered = f.bonus->_BonusId;
    f.bonus->DisableBonusManager();
    EXPECT_TRUE(f.bonus->IsEnableBonusReward);  // closing without the video keeps it shown
    for (int i = 0; i < 5; ++i) {
        f.bonus->EnableBonusManager();
        EXPECT_EQ(f.bonus->_BonusId, offered);
        f.bonus->DisableBonusManager();
    }
}

TEST(Bonus, TheTimedCoinPrizeExtendsTheBonus) {
    // The quantity of this prize is a time in seconds, and the 90 must reach the coin hook
    // unchanged.
    BonusFixture f({{Id::X5RewardCoins, 90, "fx_coin_burst", 1}});
    f.SecondsUntilShown();
    f.bonus->EnableBonusManager();
    f.ui->WatchAdsForReward();
    f.ads.Complete();
    EXPECT_EQ(f.multiSeconds, 90);
}

TEST(BonusTable, BadPrizesAreRefusedNamingTheField) {
    // Each row breaks one rule, and `names` is the piece of the message that tells which. A
    // negative weight is reported by its field, a lone zero weight by the sum.
    struct Case {
        const char* json;
        const char* names;
    } cases[] = {
        {R"({"_BonusProperties": []})", "no prize"},
        {R"({"_BonusProperties": [{"BonusId": "None", "quantity": 1, "Icon": "a", "Percents": 1}]})", "BonusId"},
        {R"({"_BonusProperties": [{"BonusId": "RandomBox", "quantity": 1, "Icon": "a", "Percents": -3}]})", "Percents"},
        {R"({"_BonusProperties": [{"BonusId": "RandomBox", "quantity": 1, "Icon": "a", "Percents": 0}]})", "add up to 0"},
        {R"({"_BonusProperties": [{"BonusId": "RandomBox", "quantity": 1, "Icon": "", "Percents": 1}]})", "Icon"},
    };
    std::string file = "assets/bonus_data.json";
    for (const Case& c : cases) {
        nlohmann::json json = nlohmann::json::parse(c.json);
        try {
            BonusData::FromAsset(AssetNode(json, file, ""));
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace pelorin::testing
