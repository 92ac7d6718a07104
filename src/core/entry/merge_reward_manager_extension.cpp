/*
 * Forwards the board's merge-reward requests to the panel's hooks. Coins and unit travel together
 * unchanged, since the amount needs both.
 */
#include "core/entry/merge_reward_manager_extension.h"

namespace pelorin {

void MergeRewardManagerExtension::MergeReward(double coins, int unit) {
    Entry::Run(&Hooks::MergeReward, coins, unit);
}

void MergeRewardManagerExtension::UpdateValueReward(double coins, int unit) {
    Entry::Run(&Hooks::UpdateValueReward, coins, unit);
}

void MergeRewardManagerExtension::DisableHud() { Entry::Run(&Hooks::DisableHud); }

}  // namespace pelorin
