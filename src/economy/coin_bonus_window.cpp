/*
 * Keeps the timed coin bonus as a saved UTC start and a total length. Grant asks Remaining whether
 * the saved window still runs, then extends it or starts anew, and finally sets the fraction that
 * earning reads.
 */
#include "economy/coin_bonus_window.h"

#include <algorithm>
#include <cmath>

#include "core/contains.h"
#include "core/entry/equipment_manager_extension.h"
#include "core/game_config.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

int CoinBonusWindow::Remaining(const std::string& start, int total) {
    if (total <= 0) return 0;
    double elapsed = Helper::GetUtcTime().SecondsSince(Helper::ParseUtcTimeString(start));
    if (elapsed < 0) return 0;
    double left = total - elapsed;
    // Rounded up, so 89.8 seconds left reads as 90 and 0 appears only once the window is over.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void CoinBonusWindow::Grant(int time) {
    auto together = PlayerData::Together();  // the window's start and its length
    if (PlayerData::TotalTimeMultiRewardCoins == 0 ||
        Remaining(PlayerData::_LastTimeMultiRewardCoins, PlayerData::TotalTimeMultiRewardCoins) == 0) {
        PlayerData::_LastTimeMultiRewardCoins = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeMultiRewardCoins();
        // Dropping the old length makes the sum below start from 0. A running window keeps its
        // start instead: 60 seconds plus 30 become 90 counted from the original start, not from
        // now.
        PlayerData::TotalTimeMultiRewardCoins = 0;
    }
    PlayerData::TotalTimeMultiRewardCoins =
        std::clamp(time + PlayerData::TotalTimeMultiRewardCoins, 0, GameConfig::MaxTimeMultiRewardCoins);
    PlayerData::SaveTotalTimeMultiRewardCoins();
    // A percentage of 4 gives a multiplier of 5, stored as an extra of 4; 0 or less adds nothing.
    float multiplier = EquipmentManagerExtension::GetPercents(EquipmentEnums::AbilityId::MultiRewardCoins) + 1;
    Contains::MultiRewardCoins = PlayerData::TotalTimeMultiRewardCoins >= 1 ? ExtraOf(multiplier) : 0;
}

}  // namespace pelorin
