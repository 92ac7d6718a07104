#pragma once
// The player's progress: held here in memory, read once from the preferences store at start-up,
// and written back key by key right after each change by whoever changed it.
//
// Coins and coca change on every lap of every flying plane, so their saves are throttled: the
// store is written only when the whole number (or the unit) moves. SaveExactBalances writes the
// balances as they are when the game goes away, so the fraction between throttled writes is
// not lost.
#include <optional>
#include <string>
#include <vector>

#include "core/ids/tutorial_enums.h"
#include "platform/preferences.h"

namespace pelorin {

class PlayerData {
public:
    static inline double Coins = 0;
    static inline int CoinUnit = 0;
    static inline double Coca = 0;
    static inline int CocaUnit = 0;
    static inline int Diamonds = 0;
    static inline int Level = 1;
    static inline int LastLevelUnlocked = 1;       // highest plane level ever made
    static inline int TotalTimeSpeedUp = 0;        // seconds of speed-up in stock
    static inline int TotalTimeMultiRewardCoins = 0;
    static inline int Exp = 0;
    static inline int _LastNumberTurnSpin = 3;
    static inline std::string _LastTimeOnline;
    static inline std::string _LastTimeSpinLucky = "01/01/2000";
    static inline std::string _LastTimeWatchAdsForFreeDiamonds = "01/01/2000";
    static inline std::string _LastTimeAppearBonusReward = "01/01/2000";
    static inline std::string _LastTimeMultiRewardCoins = "01/01/2000";
    static inline std::string DefaultLanguage;
    // Set while the player is away in the challenge mode; lives only as long as the process.
    static inline bool HasFlightTime = false;
    // This run only, never saved: the first-run lesson does not start (a developer's `--open NAME`
    // wants to look at that panel, not at the lesson's cards); a later start still runs it.
    static inline bool DeferFirstLesson = false;
    // While the challenge scenes play, the away clock runs only in the background: the seconds
    // spent there so far, paid as offline time when the board starts again in this process.
    // Empty when no visit is under way.
    static inline std::optional<double> AwaySecondsInChallenge;
    static inline int TotalTimeFlightMultiRewardCoins = 0;
    static inline std::string _LastTimeFlightMultiRewardCoins = "01/01/2000";
    static inline std::vector<int> ShopItemProfitPercent;  // purchases per plane level
    static inline std::vector<int> TutorialId;             // 1 for a completed lesson
    // The balances as last written to the store.
    static inline double _LastCoinSaved = 0;
    static inline int _LastCoinUnitSaved = 0;
    static inline double _LastCocaSaved = 0;
    static inline int _LastCocaUnitSaved = 0;

    static constexpr int TutorialLessonCount = TutorialEnums::GetSizeTutorial();

    static inline const std::string KeyCoins = "PlayerCoins";
    static inline const std::string KeyCoinsUnit = "PlayerCoinsUnit";
    static inline const std::string KeyLevelUnlocked = "PlayerLevelUnlocked";
    static inline const std::string KeyDiamonds = "PlayerDiamonds";
    static inline const std::string KeyCoca = "PlayerCoca";
    static inline const std::string KeyCocaUnit = "PlayerCocaUnit";
    static inline const std::string KeyLevel = "PlayerLevel";
    static inline const std::string KeyTime = "PlayerTime";
    static inline const std::string KeyTotalTimeMultiRewardCoins = "PlayerTotalTimeMultiRewardCoins";
    static inline const std::string KeyExp = "PlayerExp";
    static inline const std::string KeyTotalProfitCoefficientItemSaved = "ShopTotalBuyTimeSaved";
    static inline const std::string KeyNumberBuyItem = "ShopBuyTimeItem-{0}";
    static inline const std::string KeyTimeOnline = "PlayerTimeOnline";
    static inline const std::string KeyTimeSpinLucky = "PlayerTimeSpin";
    static inline const std::string KeyNumberTurnSpin = "PlayerNumberTurnSpin";
    static inline const std::string KeyWatchAdsForFreeDiamonds = "PlayerTimeWatchAdsFreeDiamonds";
    static inline const std::string KeyLastTimeAppearBonusReward = "PlayerAppearBonus";
    static inline const std::string KeyLastTimeMultiRewardCoins = "PlayerMultiRewardCoins";
    static inline const std::string KeyTutorialId = "TutorialId-{0}";
    static inline const std::string KeyDefaultLanguage = "PlayerLanguage";
    static inline const std::string KeyLastTimeFlightMultiRewardCoins = "PlayerFlightMultiRewardCoins";
    static inline const std::string KeyTotalTimeFlightMultiRewardCoins = "PlayerTotalTimeFlightMultiRewardCoins";
    static inline const std::string KeyItemStatic = "ItemStatic-{0}-{1}";
    static inline const std::string KeyItemMoving = "ItemMoving-{0}-{1}";
    static inline const std::string KeyTotalItemMoving = "PlayerTotalItemMoving";
    // Mission progress has keys of its own beside these: "MissionDay", "MissionStage-{list}-{i}"
    // and "MissionProgress-{list}-{i}" (missions/mission_save.h).

    // Reads every value from the engine's preferences store. A stored value that cannot be what
    // its key holds (not a number, not finite, beyond 32 bits, a negative balance, a level,
    // experience or unit outside what the loaded data tables allow) reads as the key's default,
    // with a log line naming the key; the store itself is left as it is.
    static void Load();

    // Keys that must agree (a balance and its unit, a level and its experience, a timer's start
    // and length, a drop's cells) are saved while one of these lives: they reach the store in
    // one commit. Scopes nest.
    static Preferences::Transaction Together();

    static void SaveCoins();  // throttled; a new unit writes the value with it
    static void SaveCoca();   // throttled
    // Writes both balances exactly as they are (the game is paused or quits).
    static void SaveExactBalances();
    static void SaveDiamonds();
    static void SaveLevel();
    static void SaveExp();
    static void SaveTime();
    static void SaveUnlockItemLevel();
    static void SaveLastTimeOnline();
    static void SaveLastTimeSpinLucky();
    static void SaveNumberTurnSpin();
    static void SaveLastTimeWatchAdsForFreeDiamonds();
    static void SaveLastTimeAppearBonusReward();
    static void SaveLastTimeMultiRewardCoins();
    static void SaveTotalTimeMultiRewardCoins();
    static void SaveDefaultLanguage();
    static void SaveLastTimeFlightMultiRewardCoins();
    static void SaveTotalTimeFlightMultiRewardCoins();
    static void SaveTotalItemMoving(int value);

    // Board cells: the level of a cell's plane, -1 for none. A saved level the plane table does
    // not have reads as -1, with a log line naming the key.
    static void SaveItemStatic(int item_level, int xColumn, int yRow);
    static int LoadLevelItemStatic(int xColumn, int yRow);
    static void SaveItemMoving(int item_level, int xColumn, int yRow);
    static int LoadItemMoving(int xColumn, int yRow);

    static void SaveItemProfitCoefficient(int itemLevel, int numberBuy);
    static int GetNumberBuyItemProfitCoefficient(int itemLevel);

    static bool IsTutorialCompleted(int id);
    static void SaveTutorial(int id, bool isComplete);

    // The text a balance is stored as: round-trip exact, '.' as decimal point whatever the locale.
    static std::string BalanceText(double value);
    // Strict reading of such a text: the whole text must be one finite number.
    static bool TryParseBalance(const std::string& text, double& value);

    // Back to a fresh process: the values before any Load.
    static void Reset();

private:
    static Preferences& Store();
    // Level, experience, units and balances within what the data tables allow.
    static void CheckRanges();
};

}  // namespace pelorin
