/*
 * Exercises how PlayerData's static fields reach the preference store and come back. The usual
 * path is to build a TestWorld, call Load, change a field, call its save function, then read the
 * store directly or call Load again. PlayerData keeps its state in statics that outlive a test, so
 * a test must build its own world and Load before it relies on what was last saved. Two tests
 * replace the store with a CommitLog to examine each committed state instead of just the final
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "persistence/player_data.h"
#include "testkit/commit_log.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

// Reads the store rather than PlayerData's fields, so callers see what was really written.
// EXPECT_TRUE does not end the test: if the parser refuses the text, the failure is recorded with
// the key and the caller carries on with v.
double StoredBalance(const Preferences& p, const std::string& key) {
    double v = -1;
    EXPECT_TRUE(PlayerData::TryParseBalance(p.GetString(key, "<none>"), v)) << key;
    return v;
}

// The two throttled balances behave alike; each case runs for coins and for coca.
struct Balance {
    const char* name;
    const char* valueKey;
    const char* unitKey;
    // Points at static storage, so writing through it changes the very field that the save
    // function reads.
    double* value;
    int* unit;
    void (*save)();
};
const Balance kBalances[] = {
    {.name = "coins", .valueKey = "PlayerCoins", .unitKey = "PlayerCoinsUnit", .value = &PlayerData::Coins,
     .unit = &PlayerData::CoinUnit, .save = &PlayerData::SaveCoins},
    {.name = "coca", .valueKey = "PlayerCoca", .unitKey = "PlayerCocaUnit", .value = &PlayerData::Coca,
     .unit = &PlayerData::CocaUnit, .save = &PlayerData::SaveCoca},
};

TEST(PlayerDataSave, BalancesAreWrittenOnlyWhenTheWholePartOrTheUnitMoves) {
    struct Case {
        double fromValue;
        int fromUnit;
        double toValue;
        int toUnit;
        bool valueWritten, unitWritten;
    };
    // In the first row 12.2 and 12.9 share the whole part 12 and the unit 2, so nothing is
    // written. In the third, 999.9 at unit 0 becomes 1.0002 at unit 1, so both keys are written.
    const Case cases[] = {
        {.fromValue = 12.2, .fromUnit = 2, .toValue = 12.9, .toUnit = 2, .valueWritten = false,
         .unitWritten = false},
        {.fromValue = 12.2, .fromUnit = 2, .toValue = 13.1, .toUnit = 2, .valueWritten = true,
         .unitWritten = false},
        {.fromValue = 999.9, .fromUnit = 0, .toValue = 1.0002, .toUnit = 1, .valueWritten = true,
         .unitWritten = true},
        // same whole part, new unit: the value goes with it
        {.fromValue = 5.5, .fromUnit = 1, .toValue = 5.7, .toUnit = 2, .valueWritten = true,
         .unitWritten = true},
        // going down counts too
        {.fromValue = 13.9, .fromUnit = 2, .toValue = 12.1, .toUnit = 2, .valueWritten = true,
         .unitWritten = false},
    };
    for (const Balance& b : kBalances)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.name) + " from " + std::to_string(c.fromValue) + " to " + std::to_string(c.toValue));
            TestWorld world;
            Preferences& p = world.Prefs();
            // The starting state goes into the store before Load, because Load is what makes it
            // the last saved state that the save compares against.
            p.SetString(b.valueKey, PlayerData::BalanceText(c.fromValue));
            p.SetInt(b.unitKey, c.fromUnit);
            PlayerData::Load();

            *b.value = c.toValue;
            *b.unit = c.toUnit;
            b.save();

            // The comparison is exact, so the text form must carry a value such as 1.0002 through
            // writing and parsing without losing a digit.
            EXPECT_EQ(StoredBalance(p, b.valueKey), c.valueWritten ? c.toValue : c.fromValue);
            EXPECT_EQ(p.GetInt(b.unitKey, -1), c.unitWritten ? c.toUnit : c.fromUnit);
            // After a restart the balance is what was last written.
            PlayerData::Load();
            // When the write was held back, the field itself moves back: in the first row memory
            // holds 12.9 until Load returns it to 12.2.
            EXPECT_EQ(*b.value, c.valueWritten ? c.toValue : c.fromValue);
        }
}

TEST(PlayerDataSave, ThrottlingComparesWithTheLastWrite) {
    // Many small steps from 12.2: each stays inside 12 until one crosses into 13.
    TestWorld world;
    PlayerData::Load();
    PlayerData::CoinUnit = 2;
    PlayerData::Coins = 12.2;
    // This save has to write, since the loop below expects 12.2 in the store. It sets the whole
    // part 12 that the later steps are measured against.
    PlayerData::SaveCoins();
    for (double v : {12.4, 12.6, 12.8, 12.95}) {
        PlayerData::Coins = v;
        PlayerData::SaveCoins();
        EXPECT_EQ(StoredBalance(world.Prefs(), "PlayerCoins"), 12.2);
    }
    PlayerData::Coins = 13.05;
    PlayerData::SaveCoins();
    EXPECT_EQ(StoredBalance(world.Prefs(), "PlayerCoins"), 13.05);
    // The last saved value must move together with the store; left at 12.2, it would make the next
    // save compare against a balance that is no longer stored.
    EXPECT_EQ(PlayerData::_LastCoinSaved, 13.05);
}

// A value and its unit reach the store in one commit: no moment holds the new value under the
// old unit (a thousandth of the balance) or the other way round.
TEST(PlayerDataSave, NoCommitHoldsABalanceWithTheOtherStatesUnit) {
    struct Step {
        double value;
        int unit;
    };
    // Neighbouring steps differ in whole part or unit, so each one calls for a write. The units go
    // both up and down, because writing the two keys in a fixed order would expose a mixed pair in
    // either direction.
    const Step steps[] = {{999.9, 0}, {1.0002, 1}, {998.0, 1}, {1.24, 2}, {200.0, 1}, {5.5, 0}};
    for (const Balance& b : kBalances) {
        SCOPED_TRACE(b.name);
        TestWorld world;
        auto log = std::make_unique<testing::CommitLog>();
        // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it
        // is, so the reference stays good while the engine's services own the log.
        testing::CommitLog& commits = *log;
        // The swap comes before Load so that loading and the saves that follow use the same store.
        world.GetEngine().GetServices().preferences = std::move(log);
        PlayerData::Load();
        for (const Step& s : steps) {
            *b.value = s.value;
            *b.unit = s.unit;
            b.save();
        }
        *b.value = 7.25;
        *b.unit = 3;
        // Adds one more pair, 7.25 at unit 3, through the path that does not throttle; the check
        // below has to accept it besides the steps.
        PlayerData::SaveExactBalances();
        // Without this, an empty log would skip the loop and the test would pass having checked
        // nothing.
        ASSERT_FALSE(commits.commits.empty());
        for (const auto& state : commits.commits) {
            std::string text = testing::CommitLog::TextIn(state, b.valueKey);
            std::int64_t unit = testing::CommitLog::IntIn(state, b.unitKey, 0);
            double value = -1;
            // A state that has no text for this balance yet holds no pair to judge.
            if (text == "<none>") continue;
            ASSERT_TRUE(PlayerData::TryParseBalance(text, value));
            // Value and unit must both come from the same saved state. 1.0002 with unit 1 matches
            // the second step, while 1.0002 with unit 0 matches none and fails.
            bool whole = value == 7.25 ? unit == 3 : false;
            for (const Step& s : steps) whole = whole || (value == s.value && unit == s.unit);
            EXPECT_TRUE(whole) << "a commit holds " << text << " at unit " << unit;
        }
    }
}

TEST(PlayerDataSave, AShopCountAndTheListLengthAreOneCommit) {
    TestWorld world;
    auto log = std::make_unique<testing::CommitLog>();
    testing::CommitLog& commits = *log;
    world.GetEngine().GetServices().preferences = std::move(log);
    PlayerData::Load();
    PlayerData::SaveItemProfitCoefficient(3, 2);
    // Asserting exactly one commit makes the index below valid, and also shows that Load committed
    // nothing to this store.
    ASSERT_EQ(commits.commits.size(), 1u);
    // Index 3 needs a list of four entries, so the length 4 must be in the same state as the count
    // 2. A length committed later would leave a moment when the new entry lies beyond the stored
    // list.
    EXPECT_EQ(testing::CommitLog::IntIn(commits.commits[0], "ShopTotalBuyTimeSaved"), 4);
    EXPECT_EQ(testing::CommitLog::IntIn(commits.commits[0], "ShopBuyTimeItem-3"), 2);
}

TEST(PlayerDataSave, SaveCocaWritesItsDiagnosticLine) {
    TestWorld world;
    PlayerData::Load();
    PlayerData::Coca = 3.5;
    PlayerData::CocaUnit = 1;
    PlayerData::SaveCoca();
    // The line must show both values just saved, with 3.5 in its short form rather than padded
    // with zeros.
    EXPECT_TRUE(world.Logs().Contains("SaveCoca=> _LastCocaSaved:3.5 _LastCocaUnitSaved:1"));
}

TEST(PlayerDataSave, ExactBalancesKeepTheFractionTheThrottleHeldBack) {
    TestWorld world;
    PlayerData::Load();
    PlayerData::Coins = 12.2;
    PlayerData::CoinUnit = 2;
    PlayerData::Coca = 4.1;
    PlayerData::SaveCoins();
    PlayerData::SaveCoca();
    PlayerData::Coins = 12.999999;  // almost a million coins more, held back by the throttle
    PlayerData::Coca = 4.9;
    PlayerData::SaveCoins();
    PlayerData::SaveCoca();
    // Confirms that the throttle did hold back 12.999999. If it had already been written, the
    // exact save below would prove nothing.
    ASSERT_EQ(StoredBalance(world.Prefs(), "PlayerCoins"), 12.2);

    PlayerData::SaveExactBalances();

    // Reset clears the fields but not the store, so the values checked after Load can only have
    // come from the store.
    PlayerData::Reset();
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Coins, 12.999999);
    EXPECT_EQ(PlayerData::CoinUnit, 2);
    EXPECT_EQ(PlayerData::Coca, 4.9);
    // The throttle goes on from the exact write.
    PlayerData::Coins = 13.2;
    PlayerData::SaveCoins();
    EXPECT_EQ(StoredBalance(world.Prefs(), "PlayerCoins"), 13.2);
}

// Every plain save writes the key that Load reads the value back from.
TEST(PlayerDataSave, EverySaveRoundTripsThroughLoad) {
    struct Int {
        int* field;
        void (*save)();
        int value;
    };
    // The values differ from one another, so a save that writes under another field's key shows up
    // as a wrong number after Load.
    const Int ints[] = {
        {&PlayerData::Diamonds, &PlayerData::SaveDiamonds, 42},
        {&PlayerData::Level, &PlayerData::SaveLevel, 7},
        {&PlayerData::Exp, &PlayerData::SaveExp, 130},
        {&PlayerData::TotalTimeSpeedUp, &PlayerData::SaveTime, 300},
        {&PlayerData::LastLevelUnlocked, &PlayerData::SaveUnlockItemLevel, 12},
        {&PlayerData::_LastNumberTurnSpin, &PlayerData::SaveNumberTurnSpin, 1},
        {&PlayerData::TotalTimeMultiRewardCoins, &PlayerData::SaveTotalTimeMultiRewardCoins, 90},
        {&PlayerData::TotalTimeFlightMultiRewardCoins, &PlayerData::SaveTotalTimeFlightMultiRewardCoins, 60},
    };
    struct Text {
        std::string* field;
        void (*save)();
        const char* value;
    };
    const Text texts[] = {
        {&PlayerData::_LastTimeOnline, &PlayerData::SaveLastTimeOnline, "03/01/2024 09:05:07"},
        {&PlayerData::_LastTimeSpinLucky, &PlayerData::SaveLastTimeSpinLucky, "03/01/2024 09:05:08"},
        {&PlayerData::_LastTimeWatchAdsForFreeDiamonds, &PlayerData::SaveLastTimeWatchAdsForFreeDiamonds,
         "03/01/2024 09:05:09"},
        {&PlayerData::_LastTimeAppearBonusReward, &PlayerData::SaveLastTimeAppearBonusReward, "03/01/2024 09:05:10"},
        {&PlayerData::_LastTimeMultiRewardCoins, &PlayerData::SaveLastTimeMultiRewardCoins, "03/01/2024 09:05:11"},
        {&PlayerData::_LastTimeFlightMultiRewardCoins, &PlayerData::SaveLastTimeFlightMultiRewardCoins,
         "03/01/2024 09:05:12"},
        {&PlayerData::DefaultLanguage, &PlayerData::SaveDefaultLanguage, "ja"},
    };
    TestWorld world;
    PlayerData::Load();
    for (const Int& i : ints) {
        *i.field = i.value;
        i.save();
    }
    for (const Text& t : texts) {
        *t.field = t.value;
        t.save();
    }
    // Runs once, after all the saves, so that a save overwriting another one's key is caught too.
    PlayerData::Reset();
    PlayerData::Load();
    for (const Int& i : ints) EXPECT_EQ(*i.field, i.value);
    for (const Text& t : texts) EXPECT_EQ(*t.field, t.value);

    // This count is passed as an argument instead of being read from a field, so it does not fit
    // the tables and is checked in the store.
    PlayerData::SaveTotalItemMoving(3);
    EXPECT_EQ(world.Prefs().GetInt("PlayerTotalItemMoving", -1), 3);
}

TEST(PlayerDataSave, ShopCountsGrowTheListAndItsLength) {
    TestWorld world;
    PlayerData::Load();
    PlayerData::SaveItemProfitCoefficient(3, 2);
    // Saving index 3 into an empty list fills the skipped indices 0 to 2 with zero.
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(world.Prefs().GetInt("ShopTotalBuyTimeSaved", -1), 4);
    EXPECT_EQ(world.Prefs().GetInt("ShopBuyTimeItem-3", -1), 2);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(3), 2);
    // Reading past the end or at a negative index gives 0, the same answer as for an item never
    // bought, so callers need no range check.
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(7), 0);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(-1), 0);

    // Replacing an entry keeps the length.
    PlayerData::SaveItemProfitCoefficient(1, 5);
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, (std::vector<int>{0, 5, 0, 2}));
    EXPECT_EQ(world.Prefs().GetInt("ShopTotalBuyTimeSaved", -1), 4);

    PlayerData::Reset();
    PlayerData::Load();
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, (std::vector<int>{0, 5, 0, 2}));
}

TEST(PlayerDataSave, CellKeysNameTheColumnThenTheRow) {
    TestWorld world;
    PlayerData::Load();
    // The arguments are the level, then the column, then the row: level 5 at column 0, row 1 goes
    // under "ItemStatic-0-1".
    PlayerData::SaveItemStatic(5, 0, 1);
    PlayerData::SaveItemMoving(5, 0, 1);
    EXPECT_EQ(world.Prefs().GetInt("ItemStatic-0-1", 0), 5);
    EXPECT_EQ(world.Prefs().GetInt("ItemMoving-0-1", 0), 5);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 1), 5);
    EXPECT_EQ(PlayerData::LoadItemMoving(0, 1), 5);
    // The mirrored cell was never written and reads as -1. Had the key swapped column and row, it
    // would return 5.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), -1);
    EXPECT_EQ(PlayerData::LoadItemMoving(1, 0), -1);
    PlayerData::SaveItemStatic(-1, 12, 3);
    // Loading returns -1 for a missing cell as well, so the store is read with a default of 0 to
    // tell a written -1 from an absent key.
    EXPECT_EQ(world.Prefs().GetInt("ItemStatic-12-3", 0), -1);
}

TEST(PlayerDataSave, TutorialFlags) {
    TestWorld world;
    PlayerData::Load();
    PlayerData::SaveTutorial(2, true);
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(2));
    EXPECT_EQ(world.Prefs().GetInt("TutorialId-2", -1), 1);
    PlayerData::Reset();
    PlayerData::Load();
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(2));
    PlayerData::SaveTutorial(2, false);
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(2));
    // Clearing a flag writes 0 and keeps the key; a removed key would give the default -1 here.
    EXPECT_EQ(world.Prefs().GetInt("TutorialId-2", -1), 0);
    // Ids outside the lessons are ignored.
    PlayerData::SaveTutorial(6, true);
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(6));
    EXPECT_FALSE(world.Prefs().HasKey("TutorialId-6"));
}

}  // namespace
}  // namespace pelorin
