#pragma once
// One level of one equipment ability: what it does (a fraction), what it costs and in what.
#include <string>

#include "core/ids/currency_enums.h"
#include "core/ids/equipment_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class EquipmentData {
public:
    int Id = 0;
    std::string Name;
    EquipmentEnums::AbilityId AbilityId = EquipmentEnums::AbilityId::None;
    CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;
    float Value = 0;  // 0.1 means 10 %
    float Price = 0;
    int PriceUnit = 0;
    int Level = 0;

    static EquipmentData FromAsset(const AssetNode& node);
};

}  // namespace pelorin
