/*
 * Draws a plane level in two steps: GetRandomItemLevel chooses the row for the player's level,
 * then Draw picks an entry of that row by weight. The overload without a random source forwards to
 * the other one, so both share the same fallbacks.
 */
#include "core/records/random_reward.h"

#include "core/records/item_node_data.h"
#include "platform/engine.h"

namespace pelorin {

bool RandomReward::Draw(const RandomRewardProperty& row, Random& random, int& itemLevel) {
    int total = 0;
    for (const auto& d : row.Details) total += d.Percent;
    // With weights 20 and 80, b from 0 to 19 takes the first entry and 20 to 99 the second. A
    // weight of 0 leaves the running total unchanged, so that entry cannot win.
    int b = random.Range(0, total);
    int running = 0;
    for (const auto& d : row.Details) {
        running += d.Percent;
        if (b < running) {
            itemLevel = d.ItemLevel;
            return true;
        }
    }
    return false;
}

int RandomReward::GetRandomItemLevel(int level) const {
    return GetRandomItemLevel(level, Engine::Current().GetServices().random);
}

int RandomReward::GetRandomItemLevel(int level, Random& random) const {
    const RandomRewardProperty* highest = nullptr;
    for (const auto& row : _RewardProperties) {
        int itemLevel = 0;
        if (row.Level == level && Draw(row, random, itemLevel)) return itemLevel;
        if (!highest || row.Level > highest->Level) highest = &row;
    }
    // With rows for levels 5 and 10, level 12 draws from row 10, but level 7 falls between rows
    // and gets 1. Equality here means the player's own row existed and drew nothing.
    if (!highest || highest->Level >= level) return 1;
    int itemLevel = 1;
    return Draw(*highest, random, itemLevel) ? itemLevel : 1;
}

RandomReward RandomReward::FromAsset(const AssetNode& root) {
    RandomReward table;
    for (const AssetNode& e : root.Array("_RewardProperties")) {
        RandomRewardProperty row{e.Int("Level", 1, MostLevel), {}};
        long total = 0;
        for (const AssetNode& d : e.Array("Details")) {
            row.Details.push_back({d.Int("ItemLevel", 1, ItemNodeData::MostLevel), d.Int("Percent", 0, MostPercent)});
            total += row.Details.back().Percent;
        }
        if (total <= 0) e.Fail("Details", "the weights add up to 0: no box could be drawn");
        table._RewardProperties.push_back(std::move(row));
    }
    return table;
}

}  // namespace pelorin
