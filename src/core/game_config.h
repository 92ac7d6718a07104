#pragma once
// The game's fixed tuning constants, and the few settings filled when the application starts.
namespace pelorin {

class GameConfig {
public:
    static constexpr float MaxTimeSpeedUp = 480.0f;      // cap of the speed-up stock, seconds
    static constexpr int TimeSpeedUp = 150;              // speed-up seconds granted at a time
    static constexpr int AdsShopFullScreen = 4;          // shop closings before a full-screen ad
    static constexpr int AdsTimeReloadFullscreen = 120;  // least seconds between two such ads
    static constexpr int NextTimeWaitingForSpin = 600;   // seconds for one wheel spin to return
    static constexpr int MaxNumberTurnForSpin = 3;       // most wheel spins held
    static constexpr int MaxTimeWaitingAdsForFreeDiamonds = 120;
    static constexpr int MaxTimeWaitingAppearBonus = 120;
    static constexpr int MaxTimeMultiRewardCoins = 120;
    static constexpr int MaxTimeFlightMultiRewardCoins = 300;

    static int _DiamondBuySpeedUp;  // diamond price of a speed-up
    static int _MaxLevel;           // highest player level
    static int _MaxLevelItem;       // highest plane level; merges stop below it
};

}  // namespace pelorin
