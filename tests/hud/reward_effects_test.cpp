/*
 * Covers what the rewards do: experience and level-ups, the flying diamonds and coins, fireworks
 * and the timed coin bonuses. The tests call effects_ directly and follow the results into
 * PlayerData, the saved preferences, the HUD texts, the board and the object pools. Events sent to
 * the trace hook are collected as short strings. Build() has to come first in each test, because
 * it creates the scene and runs the first frame. Timed effects are checked by stepping the world
 * to moments around their expected end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/entry/ctavrik_trace_extension.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/entry/equipment_manager_extension.h"
#include "hud/hud_fixture.h"
#include "testkit/commit_log.h"
#include "pools_audio/pool_extension.h"

namespace pelorin::testing {
namespace {

// Adds to the HUD fixture a record of trace events and a view into the object pools, so a test can
// count the icons waiting and the fireworks showing.
class RewardEffectsTest : public HudFixture {
protected:
    RewardEffectsTest() {
        CtavrikTraceExtension::Hooks hooks;
        // Flattens a call into one string so that lists can be compared: the key PlayerLv2 with
        // count 1 and unique set becomes "PlayerLv2 1 unique".
        hooks.RecordEvent = [this](const std::string& key, int count, bool unique) {
            events_.push_back(key + " " + std::to_string(count) + (unique ? " unique" : ""));
        };
        trace_ = CtavrikTraceExtension::Entry::Install(std::move(hooks));
    }
    // Counts the objects waiting in the pool, not those in use: with three of ten coins in flight
    // it gives 7. A pool that has no entry counts as empty.
    int Idle(PoolId id) {
        PoolManager* pools = PoolManager::InstanceAwake();
        auto it = pools->poolSaver.find(PoolEnums::GetPoolKey(id));
        return it == pools->poolSaver.end() ? 0 : static_cast<int>(it->second.size());
    }
    // Relies on fireworks being children of the pool object and bearing this name. Those waiting
    // in the pool are inactive and are left out. Build() must have set pools_.
    int ActiveFireworks() {
        int n = 0;
        for (SceneObject* o : pools_->GetObject().GetTransform().Children())
            if (o->Name() == "Firework" && o->ActiveSelf()) ++n;
        return n;
    }
    void Build() {
        BuildScene();
        pools_ = world_.GetEngine().FindObjectOfType<PoolRegister>();
        world_.Step();
    }

    std::vector<std::string> events_;
    // Declared after events_ and so destroyed first, while the vector the hook writes to still
    // exists.
    EntryToken trace_;
    PoolRegister* pools_ = nullptr;
};

// One call gives at most one level, keeping any surplus; the last level collects nothing.
TEST_F(RewardEffectsTest, ExperienceRaisesTheLevelOnceAPoolIsFull) {
    Build();
    struct Case {
        int level, exp, gain;
        int newLevel, newExp;
        std::string text;  // empty: the HUD is not asked
    };
    // Level 1 needs 100 points: 30 + 50 stays below it, and exactly 100 is enough. A gain of 200
    // gives one level and leaves 100 over. At level 3, the last, the 5 points stay as they are.
    const Case cases[] = {
        {.level = 1, .exp = 30, .gain = 50, .newLevel = 1, .newExp = 80, .text = "80/100"},
        {.level = 1, .exp = 0, .gain = 100, .newLevel = 2, .newExp = 0, .text = "0/200"},
        {.level = 1, .exp = 0, .gain = 200, .newLevel = 2, .newExp = 100, .text = "100/200"},
        {.level = 3, .exp = 5, .gain = 50, .newLevel = 3, .newExp = 5, .text = ""},
    };
    for (const Case& c : cases) {
        PlayerData::Level = c.level;
        PlayerData::Exp = c.exp;
        app_->LoadLevelParameter();
        // With an empty store, the default of -1 read back below means that SetExp wrote nothing
        // for that key.
        world_.Prefs().DeleteAll();
        hud_->_TextExp->text.clear();
        effects_->SetExp(c.gain);
        EXPECT_EQ(PlayerData::Level, c.newLevel) << c.level << " +" << c.gain;
        EXPECT_EQ(PlayerData::Exp, c.newExp);
        EXPECT_EQ(hud_->_TextExp->text, c.text);
        // Any gain that counts is saved, even without a level-up; the key for the level is written
        // only when the level changes.
        EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyExp, -1), c.text.empty() ? -1 : c.newExp);
        bool levelledUp = c.newLevel != c.level;
        EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyLevel, -1), levelledUp ? c.newLevel : -1);
        if (levelledUp) {
            EXPECT_EQ(hud_->_TextLevel->text, std::to_string(c.newLevel));
        }
    }
}

// The level-up grows the board in the board's own order: slots, cells, slot markers, free cells.
TEST_F(RewardEffectsTest, ALevelUpGrowsTheBoardAndTheFlightSlots) {
    Build();
    ASSERT_EQ(board_->_Column * board_->_Row, 4);
    EXPECT_EQ(board_->_MaxBaseActive, 2);
    // Putting the plane in its cell and taking that cell off the free list are two separate calls.
    // Both are needed for the later count: 4 x 2 = 8 cells less the occupied one leaves 7.
    board_->SetBaseItemGrid(&planes_._ItemNodeDatas[0], 0, 0);
    board_->SetUnFreeIndexGrid(0, 0);
    world_.StepSeconds(0.3);

    effects_->SetExp(100);
    EXPECT_EQ(PlayerData::Level, 2);
    EXPECT_EQ(Contains::ExpNeedReach, 200);
    EXPECT_EQ(board_->_Column, 4);
    EXPECT_EQ(board_->_Row, 2);
    EXPECT_EQ(board_->_MaxNodeActive, 8);
    EXPECT_EQ(board_->_MaxBaseActive, 3);
    EXPECT_EQ(board_->_RendererBaseActive.size(), 3u);
    EXPECT_EQ(board_->_FreeIndexXColumn.size(), 7u) << "every cell in use but the occupied one";
    // The plane must still be found at the same column and row after the board has grown, at the
    // place that cell has now.
    NodeComponent* plane = board_->GetNodeInGrid(0, 0);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetPosition(), board_->GetPositionWithIndex(0, 0)) << "the plane moved with its cell";
    EXPECT_EQ(events_, std::vector<std::string>{"PlayerLv2 1 unique"});
}

// The new level and the experience left over reach the store in one commit, and no pool however
// large wraps around.
TEST_F(RewardEffectsTest, ALevelUpIsOneCommitAndExperienceNeverWraps) {
    auto log = std::make_unique<CommitLog>();
    // The reference is taken before the pointer moves into the engine's services, which own the
    // log from then on. The swap comes before Build() so that the scene already works with the new
    // store.
    CommitLog& commits = *log;
    world_.GetEngine().GetServices().preferences = std::move(log);
    Build();
    PlayerData::Level = 1;
    PlayerData::Exp = 90;
    app_->LoadLevelParameter();
    // Drops what the set-up may have committed, so only the writes of SetExp are counted.
    commits.commits.clear();
    effects_->SetExp(30);
    // 90 + 30 = 120 reaches the 100 that level 1 needs, so level 2 and the remaining 20 must
    // arrive together. Two commits would leave a moment when the store holds one without the
    // other.
    ASSERT_EQ(commits.commits.size(), 1u);
    EXPECT_EQ(CommitLog::IntIn(commits.commits[0], PlayerData::KeyLevel), 2);
    EXPECT_EQ(CommitLog::IntIn(commits.commits[0], PlayerData::KeyExp), 20);

    // Adding 100 here would pass the largest int by 95, so a plain sum would overflow. The level
    // still goes from 2 to 3, and the experience must not turn negative.
    PlayerData::Exp = std::numeric_limits<int>::max() - 5;
    effects_->SetExp(100);
    EXPECT_EQ(PlayerData::Level, 3);
    EXPECT_GE(PlayerData::Exp, 0);
    PlayerData::Level = std::numeric_limits<int>::max();
    // With the limit as high as an int goes, the level has no room for one more, and LevelUp must
    // leave it alone.
    GameConfig::_MaxLevel = std::numeric_limits<int>::max();
    effects_->LevelUp();
    EXPECT_EQ(PlayerData::Level, std::numeric_limits<int>::max());
}

TEST_F(RewardEffectsTest, TheLevelUpEventNamesTheNewLevel) {
    Build();
    // The last level is 3 in the other tests, so the limit is raised to let level 11 go up to 12.
    GameConfig::_MaxLevel = 20;
    PlayerData::Level = 11;
    effects_->LevelUp();
    EXPECT_EQ(PlayerData::Level, 12);
    EXPECT_EQ(events_, std::vector<std::string>{"PlayerLv12 1 unique"});
}

// 25 diamonds fly as 10; the caller hears back once, when the tenth lands: 0.6 s of start delay,
// 0.2 s growing in, 0.2 s of delay and 1 s of flight.
TEST_F(RewardEffectsTest, TenDiamondsAtMostAndTheCallerHearsBackWhenTheLastLands) {
    Build();
    int completed = 0;
    ASSERT_EQ(Idle(PoolId::FxItem_Diamond), 10);
    double start = world_.GetEngine().Time();
    effects_->InstanceFxDiamonds({0, 0, 0}, {2, 5, 0}, 25, [&] { ++completed; });
    // The icons leave the pool during the call itself, before any frame runs. The pool holds ten,
    // which is also the most that one call sends.
    EXPECT_EQ(Idle(PoolId::FxItem_Diamond), 0);
    while (world_.GetEngine().Time() < start + 1.95) world_.Step();
    // Icons start 0.2 / 3 s apart, so the tenth waits 9 x 0.2 / 3 = 0.6 s and lands at 2.0 s. The
    // first has no such wait and lands at about 1.4 s.
    EXPECT_EQ(completed, 0);
    EXPECT_GT(Idle(PoolId::FxItem_Diamond), 0) << "the first ones have landed";
    while (world_.GetEngine().Time() < start + 2.05) world_.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Idle(PoolId::FxItem_Diamond), 10);
    // Each landed icon sets off one firework, and the ten are still showing at this point.
    EXPECT_EQ(ActiveFireworks(), 10);
    world_.StepSeconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardEffectsTest, ADryPoolSkipsIconsAndWithTheLastOneTheCallback) {
    Build();
    int first = 0, second = 0;
    effects_->InstanceFxDiamonds({0, 0, 0}, {2, 5, 0}, 10, [&] { ++first; });
    effects_->InstanceFxDiamonds({0, 0, 0}, {2, 5, 0}, 3, [&] { ++second; });  // none left to fly
    world_.StepSeconds(2.5);
    EXPECT_EQ(first, 1);
    // The callback belongs to the last icon, so when no icon can be taken it is not called at all.
    // A caller must not count on it to carry on.
    EXPECT_EQ(second, 0);
}

TEST_F(RewardEffectsTest, CoinsFlyFasterAndNoneShowForNothing) {
    Build();
    struct Case {
        int quantity;
        int completions;
    };
    // Zero and negative amounts send no icon and so bring no callback, while 12 still puts only
    // ten in the air.
    for (Case c : {Case{0, 0}, Case{-3, 0}, Case{3, 1}, Case{12, 1}}) {
        int completed = 0;
        double start = world_.GetEngine().Time();
        effects_->InstanceFxCoins({0, 0, 0}, {1, 4, 0}, c.quantity, [&] { ++completed; });
        int flying = 10 - Idle(PoolId::FxItem_Coins);
        EXPECT_EQ(flying, std::max(std::min(c.quantity, 10), 0)) << c.quantity;
        // The last of n starts after (n - 1) x 0.2 / 3 s, as the diamonds do, then grows in
        // 0.1 s, waits 0.1 s and flies 0.5 s.
        double landing = std::max(c.quantity - 1, 0) * 0.2 / 3 + 0.7;
        while (world_.GetEngine().Time() < start + landing - 0.05) world_.Step();
        // For three coins the landing time is 2 x 0.2 / 3 + 0.7, about 0.83 s, so the checks fall
        // at about 0.78 s and 0.88 s.
        EXPECT_EQ(completed, 0);
        while (world_.GetEngine().Time() < start + landing + 0.05) world_.Step();
        EXPECT_EQ(completed, c.completions) << c.quantity;
        // The next case counts flying coins as ten less the idle ones, so the coins must all be
        // back in the pool by then.
        world_.StepSeconds(0.5);
    }
}

TEST_F(RewardEffectsTest, AFireworkShowsWhereItIsAsked) {
    Build();
    effects_->InstanceFxFireWork({1, 2, 0});
    // Stops the test if there is no firework, since the loop below would then check nothing and
    // pass.
    ASSERT_EQ(ActiveFireworks(), 1);
    for (SceneObject* o : pools_->GetObject().GetTransform().Children())
        if (o->Name() == "Firework" && o->ActiveSelf()) {
            EXPECT_EQ(o->GetTransform().Position(), (Vector3{1, 2, 0}));
        }
}

// The coin bonus window lasts at most 120 s from its first reward; its factor is the equipment's.
TEST_F(RewardEffectsTest, TimedCoinBonusGrowsUpToTwoMinutes) {
    // Answers 4 for this one ability and 0 for the others, so a factor of 4 can only come from
    // asking for the right one.
    EntryToken equipment = EquipmentManagerExtension::Entry::Install({.GetPercents = [](EquipmentEnums::AbilityId id) {
        return id == EquipmentEnums::AbilityId::MultiRewardCoins ? 4.0f : 0.0f;
    }});
    Build();
    std::vector<std::string> refreshed;
    // any_cast throws unless the posted value is a std::string, so the sender must not pass a bare
    // string literal.
    EventCallback listen([&](const std::any& key) { refreshed.push_back(std::any_cast<std::string>(key)); });
    ActionManagerExtension::RegisterActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments, listen);

    effects_->SetMultiRewardCoins(60);
    std::string started = PlayerData::_LastTimeMultiRewardCoins;
    EXPECT_NE(started, "01/01/2000");
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 60);
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 4.0f) << "x5 shown: earning adds four times the raw coins";
    world_.StepSeconds(30);
    // The second reward comes 30 s into the window, but the total simply becomes 60 + 60 = 120. It
    // is measured from the unchanged start, so the 30 s already used are not taken off.
    effects_->SetMultiRewardCoins(60);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
    EXPECT_EQ(PlayerData::_LastTimeMultiRewardCoins, started) << "the window keeps its start";
    effects_->SetMultiRewardCoins(200);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
    EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyTotalTimeMultiRewardCoins, 0), 120);
    // One refresh per call, including the third, which could add no time because the total was at
    // its limit.
    EXPECT_EQ(refreshed, (std::vector<std::string>(3, "multi_reward_coins")));

    // A total that is already over the limit is brought down to 120 and not left as it was. This
    // bonus has its own time and factor, apart from the equipment's 4.
    PlayerData::TotalTimeFlightMultiRewardCoins = 300;
    effects_->SetDoubleMultiRewardCoins();
    EXPECT_EQ(PlayerData::TotalTimeFlightMultiRewardCoins, 120);
    EXPECT_FLOAT_EQ(Contains::FlightMultiRewardCoins, 1.0f) << "the double bonus adds the raw coins once";
}

}  // namespace
}  // namespace pelorin::testing
