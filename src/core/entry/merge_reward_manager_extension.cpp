#include "core/entry/merge_reward_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

MergeRewardManagerExtension::Hooks MergeRewardManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { MergeRewardManagerExtension::hooks = {}; }), true);
}

void MergeRewardManagerExtension::MergeReward(double coins, int unit) {
    (void)resetRegistered;
    if (hooks.MergeReward) hooks.MergeReward(coins, unit);
}

void MergeRewardManagerExtension::UpdateValueReward(double coins, int unit) {
    if (hooks.UpdateValueReward) hooks.UpdateValueReward(coins, unit);
}

void MergeRewardManagerExtension::DisableHud() {
    if (hooks.DisableHud) hooks.DisableHud();
}

}  // namespace pelorin
