/*
 * Holds the player's progress in static fields and moves it to and from the preferences store.
 * Load fills the fields through readers that swap a damaged value for a fallback, and CheckRanges
 * then tests the main ones against the game tables. Later the game changes a field and calls the
 * matching Save method. Coins and Coca go through SaveBalance, which compares them with the values
 * last saved and skips needless writes. Board cells bypass the fields and are read and written
 * straight in the store. Loading and saving need a current Engine; Reset does not.
 */
#include "persistence/player_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/ids/language_enums.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "core/unit.h"
#include "persistence/helper.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {

constexpr int kMostShopCounts = 100000;

// Hands Reset to StaticReset while the program's statics are being set up; the bool only gives
// that call a place to run.
const bool registered = [] {
    StaticReset::Register([] { PlayerData::Reset(); });
    return true;
}();

// "ShopBuyTimeItem-{0}" with {0} (and {1}) replaced by the decimal numbers.
std::string FillKey(const std::string& pattern, int a, int b = 0) {
    std::string key;
    key.reserve(pattern.size() + 8);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One pass over the pattern means inserted digits are never scanned again, and braces
        // around anything but 0 or 1 are copied as they are. With 7, "ShopBuyTimeItem-{0}" becomes
        // "ShopBuyTimeItem-7".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            key += std::to_string(pattern[i + 1] == '0' ? a : b);
            i += 2;
        } else {
            key += pattern[i];
        }
    }
    return key;
}

void Mend(const std::string& key, const char* problem, const std::string& fallback) {
    // This only writes the log line; the caller has to return the same fallback itself.
    Log::Warning("PlayerData: the stored value of " + key + " " + problem + "; it reads as " + fallback +
                 " and the store is left as it is");
}

// True when the key holds something, but not an integer.
bool HoldsNonInteger(const Preferences& store, const std::string& key) {
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    // No stored integer can equal both fallbacks, so getting each one back means that none was
    // read. An absent key looks the same, which is why callers ask HasKey first.
    return store.GetInt(key, low) == low && store.GetInt(key, high) == high;
}

// True when the key holds something, but not a text.
bool HoldsNonText(const Preferences& store, const std::string& key) {
    static const std::string a("\x01<none>"), b("\x02<none>");
    // The same two-fallback test for texts: a stored text can match one marker, but not both.
    return store.GetString(key, a) == a && store.GetString(key, b) == b;
}

int ReadInt(const Preferences& store, const std::string& key, int fallback, bool isUnit = false) {
    if (!store.HasKey(key)) return fallback;
    if (HoldsNonInteger(store, key)) {
        Mend(key, "is not a whole number", std::to_string(fallback));
        return fallback;
    }
    std::int64_t v = store.GetInt(key, fallback);
    // The store holds 64 bits and the fields 32; without this test the cast below would turn a
    // large number into an unrelated one.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        Mend(key, "is out of range", std::to_string(fallback));
        return fallback;
    }
    if (isUnit && v < 0) {
        Mend(key, "is a negative unit", std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(v);
}

double ReadBalance(const Preferences& store, const std::string& key) {
    if (!store.HasKey(key)) return 0;
    double value = 0;
    // Balances are stored as text, so an integer under this key is damage too. The type is tested
    // first, and only a real text goes to the parser.
    if (HoldsNonText(store, key) || !PlayerData::TryParseBalance(store.GetString(key), value)) {
        Mend(key, "is not a finite number", "0");
        return 0;
    }
    if (value < 0) {  // nothing pays a balance below zero: damage
        Mend(key, "is negative", "0");
        return 0;
    }
    return value;
}

// `value` when it lies in [low, high], else `fallback` with a log line.
int InRange(const std::string& key, int value, std::int64_t low, std::int64_t high, int fallback) {
    // Both ends are allowed. The bounds are 64-bit so that table sizes and the largest int can be
    // passed without narrowing.
    if (value >= low && value <= high) return value;
    Mend(key, ("is outside " + std::to_string(low) + ".." + std::to_string(high)).c_str(), std::to_string(fallback));
    return fallback;
}

// The largest experience any level asks for: a pool at a level that cannot be left keeps what was
// left over when it was reached.
int MostExp(const LevelData& levels) {
    // Starting from 0 gives 0 for an empty table, and also when no row asks for experience.
    int most = 0;
    for (const auto& row : levels._LevelProperties) most = std::max(most, row.LevelUpExp);
    return most;
}

// A cell's saved plane level: -1 for none, else a level the plane table has. Anything else reads
// as an empty cell.
int ReadCellLevel(const Preferences& store, const std::string& key) {
    int level = ReadInt(store, key, -1);
    if (level == -1) return -1;
    const ItemNodeGroupData* planes = GameCatalogue::GetTables().planes;
    // The row's own Level is compared as well, so a lookup that answers with some other row does
    // not pass. Without a plane table, 1 and above is accepted.
    bool known = planes ? planes->GetDataItemWithLevel(level) && planes->GetDataItemWithLevel(level)->Level == level
                        : level >= 1;
    if (known) return level;
    Mend(key, ("is " + std::to_string(level) + ", which is no plane level").c_str(), "-1 (an empty cell)");
    return -1;
}

std::string ReadText(const Preferences& store, const std::string& key, const std::string& fallback) {
    if (!store.HasKey(key)) return fallback;
    if (HoldsNonText(store, key)) {
        Mend(key, "is not a text", "\"" + fallback + "\"");
        return fallback;
    }
    return store.GetString(key, fallback);
}

// Shortest round-trip text for the diagnostic lines.
std::string ShortText(double value) {
    char buf[32];
    // The shortest text of a double has at most 24 characters, so it fits the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace

// Both pointers are followed unchecked, so an Engine with preferences must be current before
// anything is loaded or saved.
Preferences& PlayerData::Store() { return *Engine::Current().GetServices().preferences; }

std::string PlayerData::BalanceText(double value) {
    char buf[40];
    // Seventeen significant digits bring a double back bit for bit, and to_chars ignores the
    // locale, so the decimal sign is a point on every device. 0.1 is written as
    // 0.10000000000000001.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool PlayerData::TryParseBalance(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    double v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // The whole text must be used up, so "12abc" fails, and so does a leading space or plus sign.
    // from_chars accepts "inf" and "nan", hence the finite test. On failure `value` is left
    // untouched.
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(v)) return false;
    value = v;
    return true;
}

void PlayerData::Load() {
    Log::Info("PlayerData  load");
    const Preferences& store = Store();
    Coins = ReadBalance(store, KeyCoins);
    CoinUnit = ReadInt(store, KeyCoinsUnit, 0, true);
    LastLevelUnlocked = ReadInt(store, KeyLevelUnlocked, 1);
    Diamonds = ReadInt(store, KeyDiamonds, 0);
    Coca = ReadBalance(store, KeyCoca);
    CocaUnit = ReadInt(store, KeyCocaUnit, 0, true);
    Level = ReadInt(store, KeyLevel, 1);
    TotalTimeSpeedUp = ReadInt(store, KeyTime, 0);
    TotalTimeMultiRewardCoins = ReadInt(store, KeyTotalTimeMultiRewardCoins, 0);
    Exp = ReadInt(store, KeyExp, 0);
    // This has to follow the reads above, since it tests the fields themselves, and the limit for
    // Exp depends on Level.
    CheckRanges();

    // Emptied first, because the loop below appends and a second Load would otherwise double the
    // list.
    ShopItemProfitPercent.clear();
    int count = ReadInt(store, KeyTotalProfitCoefficientItemSaved, 0);
    // Far more counts than there are plane levels can only be damage, and would stall the start.
    if (count < 0 || count > kMostShopCounts) {
        Mend(KeyTotalProfitCoefficientItemSaved, "is not a possible count", "0");
        count = 0;
    }
    // The position in the list is the plane level, so a missing entry must still be added, as 0,
    // to keep later ones in place.
    for (int i = 0; i < count; ++i) ShopItemProfitPercent.push_back(ReadInt(store, FillKey(KeyNumberBuyItem, i), 0));

    // The loaded balances become the mark for later saves, so a save straight after loading finds
    // nothing changed and writes nothing.
    _LastCocaSaved = Coca;
    _LastCocaUnitSaved = CocaUnit;
    _LastCoinSaved = Coins;
    _LastCoinUnitSaved = CoinUnit;

    // A missing online time reads as now, so a fresh store shows no time away, while the other
    // moments below read as never. ReadText only checks that a text is stored, not that it is a
    // date.
    _LastTimeOnline = ReadText(store, KeyTimeOnline, Helper::GetUtcTimeString());
    const std::string never(Helper::NeverTimeString);
    _LastTimeSpinLucky = ReadText(store, KeyTimeSpinLucky, never);
    _LastNumberTurnSpin = ReadInt(store, KeyNumberTurnSpin, 3);
    _LastTimeWatchAdsForFreeDiamonds = ReadText(store, KeyWatchAdsForFreeDiamonds, never);
    _LastTimeAppearBonusReward = ReadText(store, KeyLastTimeAppearBonusReward, never);
    _LastTimeMultiRewardCoins = ReadText(store, KeyLastTimeMultiRewardCoins, never);

    TutorialId.clear();
    // The position is the lesson's id, and this loop sets the list's length, which
    // IsTutorialCompleted and SaveTutorial use as their bound.
    for (int id = 0; id < TutorialLessonCount; ++id) TutorialId.push_back(ReadInt(store, FillKey(KeyTutorialId, id), 0));

    // The device's language counts only until a choice has been stored.
    DefaultLanguage = ReadText(store, KeyDefaultLanguage, LanguageEnums::GetLanguageDevice());
    _LastTimeFlightMultiRewardCoins = ReadText(store, KeyLastTimeFlightMultiRewardCoins, never);
    TotalTimeFlightMultiRewardCoins = ReadInt(store, KeyTotalTimeFlightMultiRewardCoins, 0);
}

// Keep the result in a named variable while the saves are made; a discarded temporary ends in the
// same statement.
Preferences::Transaction PlayerData::Together() { return Preferences::Transaction(Store()); }

namespace {

// One balance and its unit, in one commit. A new unit always takes the value with it: the old
// value under the new unit would be a thousand times off.
void SaveBalance(Preferences& store, const std::string& valueKey, const std::string& unitKey, double value, int unit,
                 double& lastValue, int& lastUnit, bool exact) {
    bool unitMoved = unit != lastUnit;
    // Without `exact` only a change in the whole part counts: 12.3 to 12.9 is not written, 12.9 to
    // 13.1 is. The comparison is with the last written value, so small steps add up until one
    // crosses a whole number.
    bool valueMoved = exact ? value != lastValue : std::trunc(value) != std::trunc(lastValue);
    if (!unitMoved && !valueMoved) return;
    // Opened only after the early return, so an unchanged balance starts no transaction.
    Preferences::Transaction together(store);
    store.SetString(valueKey, PlayerData::BalanceText(value));
    lastValue = value;
    if (unitMoved) {
        store.SetInt(unitKey, unit);
        lastUnit = unit;
    }
}

}  // namespace

void PlayerData::CheckRanges() {
    const GameCatalogue::Tables tables = GameCatalogue::GetTables();
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    // Without the tables (tests of this class alone) only what no table can change is checked.
    const std::int64_t topUnit = tables.units ? std::int64_t(tables.units->_UnitProperties.size()) : most;
    // A unit may equal the number of table rows: 10 rows allow 0 to 10.
    CoinUnit = InRange(KeyCoinsUnit, CoinUnit, 0, topUnit, 0);
    CocaUnit = InRange(KeyCocaUnit, CocaUnit, 0, topUnit, 0);
    Diamonds = InRange(KeyDiamonds, Diamonds, 0, most, 0);
    Level = InRange(KeyLevel, Level, 1, tables.levels ? tables.levels->GetMaxLevel() : most, 1);
    std::int64_t need = most;
    if (tables.levels) {
        need = tables.levels->GetExpWithLevel(Level);
        // A level that asks for no experience takes the table's largest demand as its limit. If
        // the rows ask for 100, 250 and 0, a player on the last one may hold up to 250.
        if (need <= 0) need = MostExp(*tables.levels);
    }
    Exp = InRange(KeyExp, Exp, 0, need, 0);
    // The max keeps the range from being empty when the plane table reports a top level below 1.
    LastLevelUnlocked = InRange(KeyLevelUnlocked, LastLevelUnlocked, 1,
                                tables.planes ? std::max(1, tables.planes->GetMaxLevel()) : most, 1);
}

void PlayerData::SaveCoins() {
    // The last argument selects the whole-number comparison, so up to one of the current unit can
    // be unsaved until SaveExactBalances runs.
    SaveBalance(Store(), KeyCoins, KeyCoinsUnit, Coins, CoinUnit, _LastCoinSaved, _LastCoinUnitSaved, false);
}

void PlayerData::SaveCoca() {
    SaveBalance(Store(), KeyCoca, KeyCocaUnit, Coca, CocaUnit, _LastCocaSaved, _LastCocaUnitSaved, false);
    Log::Debug("SaveCoca=> _LastCocaSaved:" + ShortText(_LastCocaSaved) +
               " _LastCocaUnitSaved:" + std::to_string(_LastCocaUnitSaved));
}

void PlayerData::SaveExactBalances() {
    Preferences& store = Store();
    // SaveBalance opens its own transaction inside this one, so this relies on transactions that
    // can be nested.
    Preferences::Transaction together(store);
    SaveBalance(store, KeyCoins, KeyCoinsUnit, Coins, CoinUnit, _LastCoinSaved, _LastCoinUnitSaved, true);
    // Passing true writes any difference at all, including the fractions that SaveCoins and
    // SaveCoca leave out.
    SaveBalance(store, KeyCoca, KeyCocaUnit, Coca, CocaUnit, _LastCocaSaved, _LastCocaUnitSaved, true);
}

// From here on, each Save method writes its key without comparing, so the field must be set before
// the call.
void PlayerData::SaveDiamonds() { Store().SetInt(KeyDiamonds, Diamonds); }
void PlayerData::SaveLevel() { Store().SetInt(KeyLevel, Level); }
void PlayerData::SaveExp() { Store().SetInt(KeyExp, Exp); }
void PlayerData::SaveTime() { Store().SetInt(KeyTime, TotalTimeSpeedUp); }
void PlayerData::SaveUnlockItemLevel() { Store().SetInt(KeyLevelUnlocked, LastLevelUnlocked); }
void PlayerData::SaveLastTimeOnline() { Store().SetString(KeyTimeOnline, _LastTimeOnline); }
void PlayerData::SaveLastTimeSpinLucky() { Store().SetString(KeyTimeSpinLucky, _LastTimeSpinLucky); }
void PlayerData::SaveNumberTurnSpin() { Store().SetInt(KeyNumberTurnSpin, _LastNumberTurnSpin); }
void PlayerData::SaveLastTimeWatchAdsForFreeDiamonds() {
    Store().SetString(KeyWatchAdsForFreeDiamonds, _LastTimeWatchAdsForFreeDiamonds);
}
void PlayerData::SaveLastTimeAppearBonusReward() {
    Store().SetString(KeyLastTimeAppearBonusReward, _LastTimeAppearBonusReward);
}
void PlayerData::SaveLastTimeMultiRewardCoins() {
    Store().SetString(KeyLastTimeMultiRewardCoins, _LastTimeMultiRewardCoins);
}
void PlayerData::SaveTotalTimeMultiRewardCoins() {
    Store().SetInt(KeyTotalTimeMultiRewardCoins, TotalTimeMultiRewardCoins);
}
void PlayerData::SaveDefaultLanguage() { Store().SetString(KeyDefaultLanguage, DefaultLanguage); }
void PlayerData::SaveLastTimeFlightMultiRewardCoins() {
    Store().SetString(KeyLastTimeFlightMultiRewardCoins, _LastTimeFlightMultiRewardCoins);
}
void PlayerData::SaveTotalTimeFlightMultiRewardCoins() {
    Store().SetInt(KeyTotalTimeFlightMultiRewardCoins, TotalTimeFlightMultiRewardCoins);
}
// The caller passes this count in, because no field here holds it.
void PlayerData::SaveTotalItemMoving(int value) { Store().SetInt(KeyTotalItemMoving, value); }

void PlayerData::SaveItemStatic(int item_level, int xColumn, int yRow) {
    // Column fills {0} and row fills {1}. The load method uses the same order, and swapping them
    // in one place would read another cell. A level of -1 marks the cell empty.
    Store().SetInt(FillKey(KeyItemStatic, xColumn, yRow), item_level);
}

int PlayerData::LoadLevelItemStatic(int xColumn, int yRow) {
    // Read from the store on each call and not kept in a field; a damaged level comes back as -1.
    return ReadCellLevel(Store(), FillKey(KeyItemStatic, xColumn, yRow));
}

void PlayerData::SaveItemMoving(int item_level, int xColumn, int yRow) {
    // Moving planes have their own key pattern, so a cell can hold a static and a moving entry
    // side by side.
    Store().SetInt(FillKey(KeyItemMoving, xColumn, yRow), item_level);
}

int PlayerData::LoadItemMoving(int xColumn, int yRow) {
    return ReadCellLevel(Store(), FillKey(KeyItemMoving, xColumn, yRow));
}

void PlayerData::SaveItemProfitCoefficient(int itemLevel, int numberBuy) {
    if (itemLevel < 0) return;  // no plane level is negative
    Preferences& store = Store();
    // The count of entries and the entry it adds agree.
    Preferences::Transaction together(store);
    auto level = static_cast<std::size_t>(itemLevel);
    if (level < ShopItemProfitPercent.size()) {
        ShopItemProfitPercent[level] = numberBuy;
    } else {
        // Levels skipped on the way are filled with 0. With 3 entries and level 5, places 3 and 4
        // become 0, place 5 gets the number, and 6 is stored as the count.
        ShopItemProfitPercent.resize(level, 0);
        ShopItemProfitPercent.push_back(numberBuy);
        // The count is written only when the list grows. The filled-in levels get no key of their
        // own, as Load reads an absent one as 0.
        store.SetInt(KeyTotalProfitCoefficientItemSaved, static_cast<std::int64_t>(ShopItemProfitPercent.size()));
    }
    store.SetInt(FillKey(KeyNumberBuyItem, itemLevel), numberBuy);
}

int PlayerData::GetNumberBuyItemProfitCoefficient(int itemLevel) {
    // A level beyond the list has had no purchase saved, so 0 is the true answer and not an error.
    if (itemLevel < 0 || static_cast<std::size_t>(itemLevel) >= ShopItemProfitPercent.size()) return 0;
    return ShopItemProfitPercent[static_cast<std::size_t>(itemLevel)];
}

bool PlayerData::IsTutorialCompleted(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= TutorialId.size()) return false;
    // Only 1 means completed; any other stored number counts as open. Before Load the list is
    // empty, and every lesson counts as open.
    return TutorialId[static_cast<std::size_t>(id)] == 1;
}

void PlayerData::SaveTutorial(int id, bool isComplete) {
    // An unknown id changes neither memory nor store. That covers all ids until Load has filled
    // the list.
    if (id < 0 || static_cast<std::size_t>(id) >= TutorialId.size()) return;
    TutorialId[static_cast<std::size_t>(id)] = isComplete ? 1 : 0;
    Store().SetInt(FillKey(KeyTutorialId, id), isComplete ? 1 : 0);
}

// Puts the fields back to their starting values and leaves the store as it is, so a following Load
// brings the saved progress back.
void PlayerData::Reset() {
    Coins = 0;
    CoinUnit = 0;
    Coca = 0;
    CocaUnit = 0;
    Diamonds = 0;
    Level = 1;
    LastLevelUnlocked = 1;
    TotalTimeSpeedUp = 0;
    TotalTimeMultiRewardCoins = 0;
    Exp = 0;
    // The same starting number that Load uses when the key is absent; the two should be changed
    // together.
    _LastNumberTurnSpin = 3;
    const std::string never(Helper::NeverTimeString);
    // Left empty here, like DefaultLanguage below, because Load takes their fallbacks from the
    // clock and the device.
    _LastTimeOnline.clear();
    _LastTimeSpinLucky = never;
    _LastTimeWatchAdsForFreeDiamonds = never;
    _LastTimeAppearBonusReward = never;
    _LastTimeMultiRewardCoins = never;
    DefaultLanguage.clear();
    // Load does not set this field or the next two, so without these lines their values would
    // outlast a reset.
    HasFlightTime = false;
    DeferFirstLesson = false;
    AwaySecondsInChallenge.reset();
    TotalTimeFlightMultiRewardCoins = 0;
    _LastTimeFlightMultiRewardCoins = never;
    ShopItemProfitPercent.clear();
    TutorialId.clear();
    // The saved marks go back together with the balances. Otherwise a later balance equal to an
    // old mark would pass for saved and not be written.
    _LastCoinSaved = 0;
    _LastCoinUnitSaved = 0;
    _LastCocaSaved = 0;
    _LastCocaUnitSaved = 0;
}

}  // namespace pelorin
