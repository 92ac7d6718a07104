// The data-asset loader on any bytes: the first byte picks the table, the rest is its file. A
// file is either read into a table or refused with a DataAssetError; nothing else may happen,
// and the lookups on a table that was read answer without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/asset_file.h"
#include "core/records/box_data.h"
#include "core/records/color_data.h"
#include "core/records/currency_image.h"
#include "core/records/data_asset_error.h"
#include "core/records/equipment_image.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"
#include "core/records/random_reward.h"
#include "core/records/reward_icon.h"
#include "core/unit.h"
#include "platform/random.h"

namespace {

using namespace pelorin;

// Levels that lookups are asked about: the usual ones and the edges.
constexpr int kLevels[] = {-2147483647 - 1, -1, 0, 1, 2, 7, 40, 41, 1000, 2147483647};

void Use(const ItemNodeGroupData& t) {
    t.GetMaxLevel();
    for (int level : kLevels) {
        t.GetDataItemWithLevel(level);
        t.GetDataWithIndex(level);
    }
}

void Use(const LevelData& t) {
    t.GetMaxLevel();
    for (int level : kLevels) {
        t.GetExpWithLevel(level);
        t.GetMaxItemWithLevel(level);
        t.GetMaxItemInPlayWithLevel(level);
    }
}

void Use(const RandomReward& t) {
    Random random;
    random.Seed(7);
    for (int level : kLevels) t.GetRandomItemLevel(level, random);
}

void Use(const Unit& t) {
    for (int level : kLevels) t.GetExtensionWithIndex(level);
}

template <class T>
void Use(const T&) {}

template <class T>
void Read(const AssetNode& root, T (*read)(const AssetNode&) = &T::FromAsset) {
    Use(read(root));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        AssetFile file("assets/fuzzed.json", text);
        const AssetNode root = file.Root();
        switch (data[0] % 10) {
            case 0: Read<ItemNodeGroupData>(root); break;
            case 1: Read<LevelData>(root); break;
            case 2: Read<Unit>(root); break;
            case 3: Read<RandomReward>(root); break;
            case 4: Read<BoxData>(root); break;
            case 5: Read<EquipmentImage>(root); break;
            case 6: Read<RewardIcon>(root); break;
            case 7: Read<ItemNodeImage>(root); break;
            case 8: Read<ColorData>(root, &GameCatalogue::ReadColorData); break;
            default: Read<CurrencyImage>(root, &GameCatalogue::ReadCurrencyImage); break;
        }
    } catch (const DataAssetError&) {
        // A refused file: what start-up reports with exit code 2.
    }
    return 0;
}
