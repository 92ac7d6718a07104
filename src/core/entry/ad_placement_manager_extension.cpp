#include "core/entry/ad_placement_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

AdPlacementManagerExtension::Hooks AdPlacementManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { AdPlacementManagerExtension::hooks = {}; }), true);
}

void AdPlacementManagerExtension::ShowRewardedAd(const std::string& _eventName, std::function<void()> _action) {
    (void)resetRegistered;
    if (hooks.ShowRewardedAd) hooks.ShowRewardedAd(_eventName, std::move(_action));
}

void AdPlacementManagerExtension::ShowInterstitialAd() {
    (void)resetRegistered;
    if (hooks.ShowInterstitialAd) hooks.ShowInterstitialAd();
}

}  // namespace pelorin
