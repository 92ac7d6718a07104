#pragma once
// Drives an ad network directly: one bottom banner, a static interstitial, a video interstitial
// and a rewarded video, each with its availability flag and a pair of caller callbacks. Results
// of full-screen ads are delivered one frame after the app comes back from the ad.
#include <functional>
#include <memory>
#include <string>

#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "platform/sdk/ad_network.h"

namespace pelorin {

class AdsManager : public Singleton<AdsManager> {
public:
    using Action = std::function<void()>;

    // Settings of the network; empty on the desktop, where the house ads need none.
    std::string _AppId, _BannerId, _StaticInterstitialId, _VideoInterstitialId, _RewardVideoId;

    bool IsRewardVideoAvailable = false;
    bool IsVideoAdsAvailable = false;
    bool IsFullScreenAvailable = false;
    bool IsBannerAvailable = false;
    bool IsAutoReloadAgain = true;  // setting

    Action OnCompletedRewardVideo, OnFailedRewardVideo;
    Action OnFailedVideo, OnCompletedVideo;
    Action OnFailedFullScreen, OnCompletedFullScreen;

    bool IsRewardClosed = false;
    bool IsRewardValid = false;

    std::shared_ptr<Ad> interstitial, video, reward, banner;

    bool IsWatchedRewardAds = false, IsWatchedVideoAds = false, IsWatchedInterstitialAds = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowRewardVideo();
    void ShowVideo();
    void ShowFullScreen();
    void ShowBanner();
    void RefreshRewardVideo();
    void RefreshVideo();
    void RefreshInterstitial();
    void RefreshBanner();

    // Store a callback pair without showing (replacing the earlier pair).
    void RegisterEvent(Action OnCompleted, Action OnFailed);
    void RegisterEventVideo(Action OnCompleted, Action OnFailed);
    void RegisterEventFullScreen(Action OnCompleted, Action OnFailed);

    // Each runs one callback of its pair and clears the pair, so a late or repeated result
    // reaches no one.
    void DoCompletedRewardVideo();
    void DoFailedRewardVideo();
    void DoCompletedVideo();
    void DoFailedVideo();
    void DoCompletedFullScreen();
    void DoFailedFullScreen();

private:
    void Subscribe();
    Routine DeliverRewardVideo();
    Routine DeliverVideo();
    Routine DeliverFullScreen();
    static void RunAndClear(Action& run, Action& other);

    EntryToken entry_;
};

}  // namespace pelorin
