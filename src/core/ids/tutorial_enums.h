#pragma once
// The lessons of the tutorial and the texts they are known by.
#include <array>
#include <cstdint>
#include <string_view>

namespace pelorin {

class TutorialEnums {
public:
    enum class TutorialId : std::int32_t {
        None = 0,
        HowToPlayGame = 1,
        HowToTouchBox = 2,
        HowToMerge = 3,
        HowToEarningCoins = 4,
        HowToTouchItemBack = 5,
    };

    static constexpr std::array<std::string_view, 6> TutorialString{
        "none", "how_to_play_game", "how_to_touch_box", "how_to_merge", "how_to_earning_coins",
        "how_to_touch_item_back"};

    // The number of saved completion flags.
    static constexpr int GetSizeTutorial() { return static_cast<int>(TutorialString.size()); }
};

}  // namespace pelorin
