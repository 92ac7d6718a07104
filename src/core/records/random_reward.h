#pragma once
// Which plane level a gift box holds, by player level: weighted plane levels per row. Two tables
// exist, one for reward boxes and one for the boxes of the get-reward button.
#include <vector>

#include "core/records/asset_node.h"
#include "platform/random.h"

namespace pelorin {

class RandomReward {
public:
    struct RandomRewardDetails {
        int ItemLevel = 1;  // plane level
        int Percent = 0;    // weight
    };
    struct RandomRewardProperty {
        int Level = 0;  // player level
        std::vector<RandomRewardDetails> Details;
    };

    std::vector<RandomRewardProperty> _RewardProperties;

    // A plane level drawn from the row of the player's level. With no row for it, a player above
    // every row draws from the highest row; otherwise (or when nothing wins) the answer is 1.
    int GetRandomItemLevel(int level) const;  // the engine's random source
    int GetRandomItemLevel(int level, Random& random) const;

    static constexpr int MostLevel = 10000;
    static constexpr int MostPercent = 1000000;

    static RandomReward FromAsset(const AssetNode& root);

private:
    static bool Draw(const RandomRewardProperty& row, Random& random, int& itemLevel);
};

}  // namespace pelorin
