/*
 * Finds the suffix for a unit by position, not by the stored Id.
 */
#include "core/unit.h"

namespace pelorin {

const std::string& Unit::GetExtensionWithIndex(int id) const {
    static const std::string none;
    // The negative test must precede the cast: -1 as size_t would be huge and select the last
    // suffix.
    if (id < 0 || _UnitProperties.empty()) return none;
    if (static_cast<std::size_t>(id) >= _UnitProperties.size()) return _UnitProperties.back().Extension;
    return _UnitProperties[static_cast<std::size_t>(id)].Extension;
}

Unit Unit::FromAsset(const AssetNode& root) {
    Unit table;
    for (const AssetNode& e : root.Array("_UnitProperties")) table._UnitProperties.push_back({e.Int("Id", 0, 1000000), e.Text("Extension")});
    return table;
}

}  // namespace pelorin
