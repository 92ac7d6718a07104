/*
 * Forwards placement requests to the installed hooks, moving each reward action along so that this
 * layer keeps no copy of it.
 */
#include "core/entry/ad_placement_manager_extension.h"

namespace pelorin {

void AdPlacementManagerExtension::ShowRewardedAd(const std::string& _eventName, std::function<void()> _action) {
    Entry::Run(&Hooks::ShowRewardedAd, _eventName, std::move(_action));
}

void AdPlacementManagerExtension::ShowRewardedAd(const Component* owner, const std::string& _eventName,
                                                 std::function<void()> _action) {
    // The owner goes to a separate hook, because the ownerless one has no parameter for it.
    Entry::Run(&Hooks::ShowOwnedRewardedAd, owner, _eventName, std::move(_action));
}

void AdPlacementManagerExtension::ShowInterstitialAd() { Entry::Run(&Hooks::ShowInterstitialAd); }

}  // namespace pelorin
