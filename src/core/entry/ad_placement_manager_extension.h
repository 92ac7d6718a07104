#pragma once
// Entry point into the rewarded ads of named placements ("MergeReward", "SuperMerge", ...) and the
// counted interstitial requests; without the ad placement manager nothing shows and nothing is
// granted.
#include <functional>
#include <string>

#include "core/entry/entry_point.h"

namespace pelorin {

class Component;

class AdPlacementManagerExtension {
public:
    // Installed by the ad placement manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "AdPlacementManager";
        std::function<void(const std::string& _eventName, std::function<void()> _action)> ShowRewardedAd;
        std::function<void(const Component* owner, const std::string& _eventName, std::function<void()> _action)>
            ShowOwnedRewardedAd;
        std::function<void()> ShowInterstitialAd;
    };
    using Entry = EntryPoint<Hooks>;

    // `_action` runs only when the video was watched to the end, and then once.
    static void ShowRewardedAd(const std::string& _eventName, std::function<void()> _action);
    // The same for a scene component: the action does nothing once `owner` is gone.
    static void ShowRewardedAd(const Component* owner, const std::string& _eventName, std::function<void()> _action);
    // One interstitial request; only every eleventh shows an ad.
    static void ShowInterstitialAd();
};

}  // namespace pelorin
