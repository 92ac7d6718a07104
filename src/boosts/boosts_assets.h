#pragma once
// The boosts' tables kept in data files, and where they are.
#include "core/assets/game_data.h"

namespace pelorin {

class BoostsAssets {
public:
    // Plane levels of reward boxes and of the get-reward button's boxes.
    static constexpr const char* RandomRewardFile = "assets/random_reward.json";
    static constexpr const char* RandomTouchBoxFile = "assets/random_touch_box.json";
    static constexpr const char* RewardIconFile = "assets/reward_icon.json";

    static void Add(GameData& data);
};

}  // namespace pelorin
