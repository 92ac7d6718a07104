#pragma once
// The suffix written after an amount of each unit: entry k is the suffix of unit k + 1 (K for
// thousands, M for millions, ...).
#include <string>
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class Unit {
public:
    struct UnitProperty {
        int Id = 0;  // not used by any lookup
        std::string Extension;
    };

    static constexpr const char* AssetFile = "assets/unit.json";

    std::vector<UnitProperty> _UnitProperties;

    // The Extension at position `id`; past the end, the last one; below 0 or in an empty table,
    // no suffix.
    const std::string& GetExtensionWithIndex(int id) const;

    static Unit FromAsset(const AssetNode& root);
};

}  // namespace pelorin
