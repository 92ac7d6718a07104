/*
 * Holds the pool keys and finds them by identifier.
 */
#include "core/ids/pool_enums.h"

namespace pelorin {

// Order must follow PoolId's values, which index this table: FxStarExp is 8 and finds
// "fx_star_exp".
const std::array<std::string, 13> PoolEnums::PoolKey = {
    "none",
    "base_item_moving",
    "base_item_grid",
    "base_item_box",
    "fx_raise_gold",
    "fx_explose_firework",
    "fx_sunshine",
    "fx_item_diamonds",
    "fx_star_exp",
    "fx_item_coins",
    "fx_ui_display_speed_up",
    "mission_layout",
    "reward_layout",
};

const std::string& PoolEnums::GetPoolKey(PoolId id) {
    // Static, so the returned reference outlives the call. Trash is 13, equal to the table's size,
    // and ends here.
    static const std::string noKey;
    auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= static_cast<std::int32_t>(PoolKey.size())) return noKey;
    return PoolKey[static_cast<std::size_t>(index)];
}

}  // namespace pelorin
