/*
 * Registers the boosts' JSON tables with the game data; the two RandomReward tables are told apart
 * by their file path.
 */
#include "boosts/boosts_assets.h"

#include "boosts/random_reward.h"
#include "boosts/reward_icon.h"

namespace pelorin {

void BoostsAssets::Add(GameData& data) {
    data.Add<RandomReward>(RandomRewardFile);
    data.Add<RandomReward>(RandomTouchBoxFile);
    data.Add<RewardIcon>(RewardIconFile);
}

}  // namespace pelorin
