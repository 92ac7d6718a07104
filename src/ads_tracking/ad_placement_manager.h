#pragma once
// Serves the features' ads for the whole process: a rewarded ad for a named placement whose
// action runs once, and only when the player watched it to the end; interstitial requests of
// which every eleventh shows an ad; the start-up interstitial 10 seconds after launch and then
// the banner. Results come one frame after the app returns from the ad.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/entry/entry_point.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sdk/ad_network.h"

namespace pelorin {

class SceneObject;

class AdPlacementManager : public Component {
public:
    static constexpr const char* DefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* HouseNetwork = "HouseAds";
    static constexpr double SplashDelaySeconds = 10;
    static constexpr int InterstitialEvery = 11;

    static inline Ref<AdPlacementManager> instance;

    // Set in the scene.
    int targetFrameRate = 30;
    Ref<SceneObject> splashInterstitialAdObj;  // a cover hidden once the start-up ad is over
    BannerPosition bannerAdPosition = BannerPosition::Bottom;
    int count = 0;  // interstitial requests since the last shown one

    // A placement's name and the action of the request it serves; `owner`, when the request named
    // one, must still exist for the action to run.
    struct Placement {
        std::string name;
        std::function<void()> action;
        Ref<const Component> owner;
    };

    void ShowRewardedAd(const std::string& _eventName, std::function<void()> _action);
    // The same, for a request made by a scene component: nothing runs once `owner` is gone.
    void ShowRewardedAd(const Component* owner, const std::string& _eventName, std::function<void()> _action);
    void ShowInterstitialAd();

    // Notifications of the ad SDK (and of the second network's adapter).
    void OnRewardedAdCompleted(const std::string& network, const std::string& placement);
    void OnRewardedAdSkipped(const std::string& network, const std::string& placement);
    void OnInterstitialAdCompleted(const std::string& network, const std::string& placement);

    const Placement* FindPlacement(const std::string& name) const;
    bool IsRewardedReady() const { return rewarded_ && rewarded_->IsLoaded(); }
    bool IsSplashDone() const { return splashDone_; }

    // For `--open`: shows a rewarded or an interstitial card as soon as one has loaded.
    void PreviewRewarded() { previewRewarded_ = true; }
    void PreviewInterstitial() { previewInterstitial_ = true; }

    void Awake() override;
    void OnEnable() override { listening_ = true; }
    void OnDisable() override { listening_ = false; }
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Placement& Record(const std::string& name);
    Routine SplashInterstitial();
    void MainScene();
    Routine DeliverRewarded(std::string placement, bool watched);
    Routine DeliverInterstitial(bool splash);
    void HideCover();
    AdNetwork* Network() const;

    std::map<std::string, Placement> placements_;
    std::shared_ptr<Ad> rewarded_, interstitial_, splash_, banner_;
    std::string showing_;  // the placement of the rewarded ad on screen
    bool rewardedClosed_ = false, rewardedWatched_ = false, interstitialClosed_ = false, splashClosed_ = false;
    bool splashDone_ = false, bannerWanted_ = false, listening_ = false;
    bool previewRewarded_ = false, previewInterstitial_ = false;
    EntryToken entry_, rewardedPanel_, interstitialPanel_;
};

}  // namespace pelorin
