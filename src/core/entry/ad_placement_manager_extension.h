#pragma once
// Entry point into the rewarded ads of named placements ("MergeReward", "SuperMerge", ...); does
// nothing, and so grants nothing, until the ad placement manager installs its hook.
#include <functional>
#include <string>

namespace pelorin {

class AdPlacementManagerExtension {
public:
    // Installed by the ad placement manager while it exists, cleared when it goes.
    struct Hooks {
        std::function<void(const std::string& _eventName, std::function<void()> _action)> ShowRewardedAd;
        std::function<void()> ShowInterstitialAd;
    };
    static Hooks hooks;

    // `_action` runs only when the video was watched to the end.
    static void ShowRewardedAd(const std::string& _eventName, std::function<void()> _action);
    // A counted interstitial request (closing the shop, coca, diamond and settings panels).
    static void ShowInterstitialAd();
};

}  // namespace pelorin
