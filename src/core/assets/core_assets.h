#pragma once
// The core tables kept in data files: currency icons and the trail colour of each plane level.
#include "core/assets/asset_node.h"
#include "core/assets/game_data.h"
#include "core/color_data.h"
#include "core/currency_enums.h"
#include "core/currency_image.h"

namespace pelorin {

class CoreAssets {
public:
    static constexpr const char* ColorDataFile = "assets/color_data.json";
    static constexpr const char* CurrencyImageFile = "assets/currency_image.json";

    // How a CurrencyEnums::CurrencyId is written in data files.
    static constexpr AssetEnumName CurrencyIdNames[] = {
        {"Diamonds", 0}, {"Coca", 1}, {"Cash", 2}, {"Ads", 3}, {"Lock", 4}};

    static void Add(GameData& data);

    static ColorData ReadColorData(const AssetNode& root);
    static CurrencyImage ReadCurrencyImage(const AssetNode& root);
};

}  // namespace pelorin
