#pragma once
// Entry points into the ads manager (the direct banner, interstitials and rewarded video). Without
// one the show requests fail at once (their failure callback runs), the banner does nothing and
// the availability queries answer false.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class Component;

class AdManagerExtension {
public:
    using Callback = std::function<void()>;

    // Installed by the ads manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "AdsManager";
        std::function<void(Callback, Callback)> ExecuteRewardAds, ExecuteVideoAds, ExecuteFullScreenAds;
        std::function<void()> ShowBanner, RefreshRewardVideo, RefreshVideo;
        std::function<bool()> IsRewardVideoAvailable, IsVideoAvailable, IsFullScreenAvailable;
    };
    using Entry = EntryPoint<Hooks>;

    // `mono` only anchors each call. Each callback runs at most once.
    static void ExecuteRewardAds(const Component* mono, Callback OnCompleted, Callback OnFailed);
    static void ExecuteVideoAds(const Component* mono, Callback OnCompleted, Callback OnFailed);
    static void ExecuteFullScreenAds(const Component* mono, Callback OnCompleted, Callback OnFailed);
    // Shows the bottom banner (loading it first when none is loaded).
    static void ExecuteBanner(const Component* mono);
    static bool IsRewardVideoAvailable(const Component* mono);
    static bool IsVideoAvailable(const Component* mono);
    static bool IsFullScreenAvailable(const Component* mono);
    static void RefreshRewardVideo(const Component* mono);
    static void RefreshVideo(const Component* mono);
};

}  // namespace pelorin
