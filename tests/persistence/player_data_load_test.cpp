/*
 * Checks how saved values travel from the preferences into the static fields of PlayerData. A test
 * fills the store of a new TestWorld, calls Load, then reads the fields, the log and sometimes the
 * store again. Board cells are different: their loaders read the store at the moment of the call.
 * Where limits depend on the game tables, GameCatalogue must be loaded before PlayerData. A bad
 * value costs only itself: it becomes its default and is logged by key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/records/game_catalogue.h"
#include "core/records/level_data.h"
#include "persistence/player_data.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

TEST(PlayerDataLoad, FreshInstallGivesTheDefaults) {
    TestWorld world;
    // Nothing is saved under PlayerLanguage, so the device language decides and German gives "de".
    world.App().language = "German";
    PlayerData::Load();

    EXPECT_TRUE(world.Logs().Contains("PlayerData  load"));
    EXPECT_EQ(PlayerData::Coins, 0);
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_EQ(PlayerData::Coca, 0);
    EXPECT_EQ(PlayerData::CocaUnit, 0);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(PlayerData::Level, 1);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 1);
    EXPECT_EQ(PlayerData::Exp, 0);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);
    // The spin count starts at 3, so an absent key must not simply be read as zero.
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 3);
    EXPECT_TRUE(PlayerData::ShopItemProfitPercent.empty());
    EXPECT_EQ(PlayerData::DefaultLanguage, "de");
    EXPECT_FALSE(PlayerData::HasFlightTime);
    // The fake clock starts at 1 January 2026, midnight UTC.
    EXPECT_EQ(PlayerData::_LastTimeOnline, "01/01/2026 00:00:00");
    // These stamps hold a fixed old date without a time of day, while the online time above is
    // taken from the clock.
    for (const std::string* never :
         {&PlayerData::_LastTimeSpinLucky, &PlayerData::_LastTimeWatchAdsForFreeDiamonds,
          &PlayerData::_LastTimeAppearBonusReward, &PlayerData::_LastTimeMultiRewardCoins,
          &PlayerData::_LastTimeFlightMultiRewardCoins})
        EXPECT_EQ(*never, "01/01/2000");
    ASSERT_EQ(PlayerData::TutorialId.size(), 6u);
    for (int id = 0; id < 6; ++id) EXPECT_FALSE(PlayerData::IsTutorialCompleted(id)) << id;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // -1 stands for an empty cell in both the static and the moving records.
            EXPECT_EQ(PlayerData::LoadLevelItemStatic(x, y), -1);
            EXPECT_EQ(PlayerData::LoadItemMoving(x, y), -1);
        }
    // An absent key is normal on a first run and must not be logged as damage.
    EXPECT_FALSE(world.Logs().ContainsSubstring("the stored value"));
    // Loading reads only.
    EXPECT_FALSE(world.Prefs().HasKey("PlayerCoins"));
    EXPECT_FALSE(world.Prefs().HasKey("PlayerTimeOnline"));
}

TEST(PlayerDataLoad, DeviceLanguagesOutsideTheSixStartInEnglish) {
    struct Case {
        const char* device;
        const char* code;
    };
    // Both Chinese variants share one code, and a device language with no match of its own falls
    // to "en".
    for (Case c : {Case{"Spanish", "en"}, Case{"ChineseTraditional", "zh-CHS"}, Case{"ChineseSimplified", "zh-CHS"},
                   Case{"Japanese", "ja"}, Case{"Unknown", "en"}}) {
        // A new world per case means an empty store, so no language saved earlier can override the
        // device.
        TestWorld world;
        world.App().language = c.device;
        PlayerData::Load();
        EXPECT_EQ(PlayerData::DefaultLanguage, c.code) << c.device;
    }
}

TEST(PlayerDataLoad, ReadsWhatTheStoreHolds) {
    TestWorld world;
    Preferences& p = world.Prefs();
    // Balances are stored as text and their units as integers. BalanceTextsReadBackExactly below
    // relies on the text form to keep every digit.
    p.SetString("PlayerCoins", "13.1");
    p.SetInt("PlayerCoinsUnit", 2);
    p.SetString("PlayerCoca", "7.25");
    p.SetInt("PlayerCocaUnit", 1);
    // A saved 0 has to stay 0 and not turn into the default of 3, or a restart would hand out new
    // spins.
    p.SetInt("PlayerNumberTurnSpin", 0);
    // The saved total sets the length of the list and each entry has its own key. With a total of
    // 3 and entries 0 and 2 written, the gap at index 1 reads as 0, giving {4, 0, 9}.
    p.SetInt("ShopTotalBuyTimeSaved", 3);
    p.SetInt("ShopBuyTimeItem-0", 4);
    p.SetInt("ShopBuyTimeItem-2", 9);  // entry 1 was never written
    p.SetInt("TutorialId-5", 1);
    // A saved language wins over the one the device reports.
    p.SetString("PlayerLanguage", "ru");
    p.SetString("PlayerTimeOnline", "12/31/2025 23:59:59");
    PlayerData::Load();

    EXPECT_EQ(PlayerData::Coins, 13.1);
    EXPECT_EQ(PlayerData::CoinUnit, 2);
    EXPECT_EQ(PlayerData::Coca, 7.25);
    EXPECT_EQ(PlayerData::CocaUnit, 1);
    // The last-saved copies start equal to the balances just loaded, units included.
    EXPECT_EQ(PlayerData::_LastCoinSaved, 13.1);
    EXPECT_EQ(PlayerData::_LastCoinUnitSaved, 2);
    EXPECT_EQ(PlayerData::_LastCocaSaved, 7.25);
    EXPECT_EQ(PlayerData::_LastCocaUnitSaved, 1);
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 0);
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, (std::vector<int>{4, 0, 9}));
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(5));
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(4));
    EXPECT_EQ(PlayerData::DefaultLanguage, "ru");
    EXPECT_EQ(PlayerData::_LastTimeOnline, "12/31/2025 23:59:59");
}

// A damaged or hand-edited store: the one bad value falls back to its default with a log line
// naming its key; the good values beside it load, and the store keeps what it had.
TEST(PlayerDataLoad, DamagedValuesFallBackToTheirDefaults) {
    using Stored = std::variant<std::int64_t, std::string>;
    // The variant keeps the type the value is stored under, since a value of the wrong type is one
    // of the faults tested. Every reader returns double, so one table can cover balances, integers
    // and a list size.
    struct Case {
        const char* key;
        Stored stored;
        double (*read)();
        double expected;
    };
    // The unary plus turns a lambda without captures into the plain function pointer that Case
    // holds.
    auto coins = +[] { return PlayerData::Coins; };
    auto coinUnit = +[] { return double(PlayerData::CoinUnit); };
    auto coca = +[] { return PlayerData::Coca; };
    auto cocaUnit = +[] { return double(PlayerData::CocaUnit); };
    // The whole text must be one finite number: a comma, a leading space, an empty string or an
    // overflow such as 1e999 refuses it. An integer under a text key is not converted, nor text
    // under an integer key. 1 << 40 does not fit an int. The shop total of 2000000000 does fit,
    // but is refused before it can size a list.
    const Case cases[] = {
        {.key = "PlayerCoins", .stored = std::string("abc"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string("nan"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string("inf"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string("1e999"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string("12,5"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string(" 12"), .read = coins, .expected = 0},
        {.key = "PlayerCoins", .stored = std::string(""), .read = coins, .expected = 0},
        // written as the other type
        {.key = "PlayerCoins", .stored = std::int64_t{12}, .read = coins, .expected = 0},
        {.key = "PlayerCoinsUnit", .stored = std::int64_t{-1}, .read = coinUnit, .expected = 0},
        {.key = "PlayerCoinsUnit", .stored = std::string("2"), .read = coinUnit, .expected = 0},
        {.key = "PlayerCoca", .stored = std::string("-nan"), .read = coca, .expected = 0},
        {.key = "PlayerCocaUnit", .stored = std::int64_t{-3}, .read = cocaUnit, .expected = 0},
        {.key = "PlayerDiamonds", .stored = std::int64_t{1} << 40,
         .read = +[] { return double(PlayerData::Diamonds); }, .expected = 0},
        {.key = "PlayerLevel", .stored = std::string("seven"),
         .read = +[] { return double(PlayerData::Level); }, .expected = 1},
        {.key = "ShopTotalBuyTimeSaved", .stored = std::int64_t{2000000000},
         .read = +[] { return double(PlayerData::ShopItemProfitPercent.size()); }, .expected = 0},
        {.key = "PlayerNumberTurnSpin", .stored = std::string("x"),
         .read = +[] { return double(PlayerData::_LastNumberTurnSpin); }, .expected = 3},
    };
    auto write = [](Preferences& p, const std::string& key, const Stored& stored) {
        if (auto* text = std::get_if<std::string>(&stored))
            p.SetString(key, *text);
        else
            p.SetInt(key, std::get<std::int64_t>(stored));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestWorld world;
        Preferences& p = world.Prefs();
        // These two values are sound and must still load in every case, showing that one bad key
        // does not stop the rest.
        p.SetInt("PlayerExp", 77);  // good neighbours
        p.SetInt("PlayerTime", 40);
        write(p, c.key, c.stored);

        PlayerData::Load();

        EXPECT_EQ(c.read(), c.expected);
        // The space after the key matters: without it, a line about PlayerCoinsUnit would also
        // satisfy a search for PlayerCoins.
        EXPECT_TRUE(world.Logs().ContainsSubstring(std::string("PlayerData: the stored value of ") + c.key + " "));
        EXPECT_EQ(PlayerData::Exp, 77);
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 40);
        // The store keeps what it had.
        if (auto* text = std::get_if<std::string>(&c.stored))
            EXPECT_EQ(p.GetString(c.key, "<gone>"), *text);
        else
            EXPECT_EQ(p.GetInt(c.key, -999), std::get<std::int64_t>(c.stored));
    }
}

// With the shipped tables loaded (40 player levels, 40 plane levels, 56 unit suffixes): values
// outside what they allow read as the default with a log line naming the key.
TEST(PlayerDataLoad, ValuesOutsideTheTablesFallBackToTheirDefaults) {
    struct Case {
        const char* key;
        std::int64_t stored;
        // Points at the static field the key loads into, so the value is read after Load has run.
        int* field;
        int expected;
    };
    const std::int64_t low = std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // These numbers all fit an int, so only the table limits or the sign can refuse them. Levels
    // run from 1 to 40, which makes 0 and 41 the nearest bad values. Units run from 0 to 56, so 57
    // is the first one refused.
    const Case cases[] = {
        {"PlayerLevel", 0, &PlayerData::Level, 1},
        {"PlayerLevel", -5, &PlayerData::Level, 1},
        {"PlayerLevel", 41, &PlayerData::Level, 1},
        {"PlayerLevel", high, &PlayerData::Level, 1},
        {"PlayerLevel", low, &PlayerData::Level, 1},
        {"PlayerExp", -1, &PlayerData::Exp, 0},
        {"PlayerExp", high, &PlayerData::Exp, 0},
        {"PlayerCoinsUnit", 57, &PlayerData::CoinUnit, 0},
        {"PlayerCocaUnit", high, &PlayerData::CocaUnit, 0},
        {"PlayerDiamonds", -3, &PlayerData::Diamonds, 0},
        {"PlayerLevelUnlocked", 0, &PlayerData::LastLevelUnlocked, 1},
        {"PlayerLevelUnlocked", 41, &PlayerData::LastLevelUnlocked, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        TestWorld world;
        // The limits come from these tables, so they have to be loaded before PlayerData::Load
        // judges the stored value.
        ASSERT_EQ(GameCatalogue::Load(world.GetEngine().GetServices().resources), "");
        world.Prefs().SetInt(c.key, c.stored);
        PlayerData::Load();
        EXPECT_EQ(*c.field, c.expected);
        EXPECT_TRUE(world.Logs().ContainsSubstring(std::string("PlayerData: the stored value of ") + c.key + " "));
    }
    // The edges of the ranges load as they are.
    TestWorld world;
    ASSERT_EQ(GameCatalogue::Load(world.GetEngine().GetServices().resources), "");
    // The highest experience accepted at level 2. It is read from the table, so the test still
    // holds if the level data is retuned.
    const int need = GameCatalogue::GetTables().levels->GetExpWithLevel(2);
    Preferences& p = world.Prefs();
    p.SetInt("PlayerLevel", 2);
    p.SetInt("PlayerExp", need);
    p.SetInt("PlayerCoinsUnit", 56);
    p.SetInt("PlayerLevelUnlocked", 40);
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Level, 2);
    EXPECT_EQ(PlayerData::Exp, need);
    EXPECT_EQ(PlayerData::CoinUnit, 56);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 40);
    EXPECT_FALSE(world.Logs().ContainsSubstring("PlayerData: the stored value of"));
    // The limit itself loads, as shown above, and one more is refused. The store still holds level
    // 2, so the same limit applies to this second load.
    p.SetInt("PlayerExp", need + 1);
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Exp, 0);
}

TEST(PlayerDataLoad, NegativeBalancesAreDamage) {
    for (const char* key : {"PlayerCoins", "PlayerCoca"}) {
        TestWorld world;
        // The text is a well-formed number, so parsing accepts it and a separate sign check has to
        // refuse it.
        world.Prefs().SetString(key, "-1240.5");
        PlayerData::Load();
        EXPECT_EQ(PlayerData::Coins, 0);
        EXPECT_EQ(PlayerData::Coca, 0);
        EXPECT_TRUE(world.Logs().ContainsSubstring(std::string("PlayerData: the stored value of ") + key + " is negative"));
    }
}

// A cell's saved plane level that the plane table does not have is an empty cell, not the top
// plane; the log line names the key.
TEST(PlayerDataLoad, CellLevelsOutsideThePlaneTableReadAsEmpty) {
    // 0 and 41 lie just outside the plane levels 1 to 40. 1 << 31 is one more than a 32-bit int
    // can hold, so it must be checked before it is narrowed. -1 is left out because it is also the
    // value an empty cell reads as.
    const std::int64_t levels[] = {0, -5, 41, 999, std::int64_t{1} << 31, -(std::int64_t{1} << 31), -2};
    for (std::int64_t level : levels) {
        SCOPED_TRACE(level);
        TestWorld world;
        ASSERT_EQ(GameCatalogue::Load(world.GetEngine().GetServices().resources), "");
        // The key is the kind of record followed by the two cell coordinates, so cell (1, 2) is
        // ItemStatic-1-2 here and ItemMoving-1-2 below.
        world.Prefs().SetInt("ItemStatic-1-2", level);
        world.Prefs().SetInt("ItemMoving-1-2", level);
        // PlayerData::Load is not called first: the cell is looked up and checked by this call.
        EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 2), -1);
        EXPECT_EQ(PlayerData::LoadItemMoving(1, 2), -1);
        EXPECT_TRUE(world.Logs().ContainsSubstring("PlayerData: the stored value of ItemStatic-1-2 "));
        EXPECT_TRUE(world.Logs().ContainsSubstring("PlayerData: the stored value of ItemMoving-1-2 "));
    }
    TestWorld world;
    ASSERT_EQ(GameCatalogue::Load(world.GetEngine().GetServices().resources), "");
    for (int level : {1, 17, 40}) {
        world.Prefs().SetInt("ItemStatic-0-0", level);
        // The same key is overwritten on each pass and the new level comes back at once, so no
        // earlier reading is kept.
        EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), level);
    }
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(3, 3), -1);
    EXPECT_FALSE(world.Logs().ContainsSubstring("ItemStatic-0-0"));
}

TEST(PlayerDataLoad, BalanceTextsReadBackExactly) {
    // 0.1 and 13.1 have no exact binary form, 999.99999999999989 is the last double below 1000,
    // and 5e-324 is the smallest positive double. Text with too few digits would change some of
    // them.
    for (double v : {0.0, 13.1, 0.1, 999.99999999999989, 1.0002, 1e300, 5e-324, 123456.789}) {
        std::string text = PlayerData::BalanceText(v);
        // None of the listed values is -1, so an output the parser left alone would fail the
        // comparison below.
        double back = -1;
        ASSERT_TRUE(PlayerData::TryParseBalance(text, back)) << text;
        // The comparison is exact, because a tiny loss on each save and load would add up over
        // many runs.
        EXPECT_EQ(back, v) << text;
        // A decimal comma would be refused at the next load, as "12,5" is above, and the balance
        // would fall to 0.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace pelorin
