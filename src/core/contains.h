#pragma once
// Process-wide values several features share, and the two audio switches kept in the store.
namespace pelorin {

class Contains {
public:
    static int StartIndexPoint;  // track marker where a plane launched from the flight line joins
    static int ExpNeedReach;     // experience to leave the current player level (-1 or 0: none)
    static constexpr float ShakeScale = 0.2f;
    static int NumberTimeOpenShop;        // shop closings since the last full-screen ad
    static float LastTimeShowFSAShop;     // game time of the last full-screen ad after the shop
    // Extra earning fractions of the timed bonuses (the multiplier shown minus 1, 0 when off), so
    // that a bonus shown as x5.00 pays five times.
    static float MultiRewardCoins;
    static float FlightMultiRewardCoins;

    // Stored under "IsSoundOn" / "IsMusicOn"; on only while the stored integer is 1 (default 1).
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
};

}  // namespace pelorin
