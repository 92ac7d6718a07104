#pragma once
// The one-line JSON summary printed at the end of a headless run: game time and frames, the coin
// balance as the HUD shows it and as a scaled number, the player level, the highest plane on the
// board, and what the run's statistics counted.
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
    int bought = 0;   // planes bought in the shop
    double coca = 0;  // the coca balance

    static RunSummary Collect(const Engine& engine);
    // The JSON object on one line, without a line break; `ended`, when given, is added last as the
    // reason the run stopped.
    std::string ToJson(const std::string& ended = {}) const;
};

}  // namespace pelorin
