#pragma once
// The one-line JSON summary printed at the end of a headless run: game time and frames, the coin
// balance as the HUD shows it and as a scaled number, the player level, the highest plane on the
// board, what the run's statistics counted, the boosts used and the diamond balance.
#include <cstdint>
#include <string>

namespace pelorin {

class Engine;

struct RunSummary {
    double seconds = 0;
    std::int64_t frames = 0;
    std::string coins;  // the HUD's coin text
    double coin_value = 0;
    int coin_unit = 0;
    int level = 0;
    int highest_plane = 0;  // 0 with no plane on the board
    std::int64_t merges = 0;
    std::int64_t laps = 0;
    int flying = 0;
    std::int64_t boxes = 0;
    bool tutorial_done = false;  // the first-run lesson is saved as completed
    int missions_claimed = 0;    // mission stages claimed during the run
    int ads_watched = 0;    // rewarded videos watched to the end
    int interstitials = 0;  // interstitials shown
    // Of the last challenge run, when the run played one.
    bool challenge = false;
    int challenge_level = 0;
    std::string challenge_result;  // "win", "crash" or "running"
    double distance = 0;
    std::int64_t speedup_seconds = 0;  // seconds of speed-up flown
    std::int64_t offline_paid = 0;     // offline earnings taken
    int diamonds = 0;                  // the diamond balance
    int bought = 0;   // planes bought in the shop
    double coca = 0;  // the coca balance
    std::int64_t spins = 0;          // lucky-wheel spins taken
    std::int64_t bonuses = 0;        // bonus prizes taken
    std::int64_t merge_rewards = 0;  // merge rewards paid
    std::int64_t super_merges = 0;   // super merges made

    static RunSummary Collect(const Engine& engine);
    // The JSON object on one line, without a line break; `ended`, when given, is added last as the
    // reason the run stopped.
    std::string ToJson(const std::string& ended = {}) const;
};

}  // namespace pelorin
