#pragma once
// Identifiers of the sound effects and music tracks; scenes supply the clips for them.
#include <cstdint>

namespace pelorin {

struct AudioEnums {
    enum class SoundId : std::int32_t {
        None = 0,
        ExploseGold = 1,
        MergeCompleted = 2,
        TapOnCraft = 3,
        BoxOpen = 4,
        BoxAppear = 5,
        TapOnButton = 6,
        Backward = 7,
        Diamonds = 8,
        Coins = 9,
        Stars = 10,
        LuckyRewardAppear = 11,
    };

    enum class MusicId : std::int32_t {
        None = 0,
        Background = 1,
        Background_SpeedUp = 2,
    };
};

}  // namespace pelorin
