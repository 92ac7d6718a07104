#pragma once
// One plane level: its name, shop currency and price, lap time, income and the experience a merge
// into it grants. Authored content; the code only reads it.
#include <string>

#include "core/records/asset_node.h"
#include "core/ids/currency_enums.h"
#include "platform/math.h"

namespace pelorin {

class ItemNodeData {
public:
    std::string Name;
    CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;
    int Level = 0;
    float PerCircleTime = 0;  // seconds per lap at normal speed
    float ProfitPerSec = 0;   // value part of coins per second while flying
    int ProfitPerSecUnit = 0;
    int Exp = 0;              // experience of a merge that makes this level
    float Prices = 0;         // base shop price, value part
    int PricesUnit = 0;
    float PricesCoefficient = 1;  // price growth per purchase
    int BuyFromLevel = 0;         // shop threshold in plane levels
    std::string challengeModel;   // name of the model template flown in the challenge
    Vector3 modelScale = Vector3::One();
    Vector3 posOffset;

    // The ranges a data file is held to. A lap shorter than the shortest would pay every frame
    // (and a vanishing one hangs the track); amounts are value parts of scaled numbers, so their
    // size is in the unit, and any profit times any lap stays far inside a float.
    static constexpr int MostLevel = 1000;
    static constexpr float ShortestLap = 0.5f, LongestLap = 3600;
    static constexpr float MostAmount = 1e6f;
    static constexpr int MostUnit = 1000;
    static constexpr int MostExp = 1000000000;
    static constexpr float LeastPriceGrowth = 1, MostPriceGrowth = 10;
    static constexpr float MostModelScale = 100, MostModelOffset = 1000;

    static ItemNodeData FromAsset(const AssetNode& node);
};

}  // namespace pelorin
