/*
 * Loads and shows the rewarded, interstitial, splash and banner ads for the one manager held in
 * `instance`. Awake creates three of them and installs the functions other code calls; Start
 * loads, adds the splash and starts its timer. Close and reward callbacks only set flags, which
 * OnApplicationPause(false) hands to coroutines that report the result a frame later and load the
 * next ad. A rewarded request keeps its action in placements_ and its key in showing_ until the ad
 * is settled. However the splash ends, MainScene does its work once and brings up the banner.
 */
#include "ads_tracking/ad_placement_manager.h"

#include "ads_tracking/ctavrik_trace.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {

// Registered during static initialisation, so that a static reset also forgets the manager of the
// previous run. The comma expression only gives the call a value to initialise the bool with.
const bool resetRegistered = (StaticReset::Register([] { AdPlacementManager::instance.Reset(); }), true);

// Without an application manager awake the alert is dropped.
void AlertNoAds() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoAdsAvailable();
}

// Builds an ad callback that holds a Ref, not the raw pointer: a notification arriving after the
// manager is gone does nothing.
template <class F>
std::function<void()> Guard(AdPlacementManager* manager, F f) {
    Ref<AdPlacementManager> ref(manager);
    return [ref, f] {
        if (AdPlacementManager* m = ref.Get()) f(*m);
    };
}

// The same for callbacks that carry an error text, which is passed on to f.
template <class F>
std::function<void(const std::string&)> GuardError(AdPlacementManager* manager, F f) {
    Ref<AdPlacementManager> ref(manager);
    return [ref, f](const std::string& error) {
        if (AdPlacementManager* m = ref.Get()) f(*m, error);
    };
}

}  // namespace

// May be null; callers test it before creating ads.
AdNetwork* AdPlacementManager::Network() const { return GetObject().GetEngine().GetServices().ads.get(); }

void AdPlacementManager::Awake() {
    (void)resetRegistered;
    // A second manager removes its own object and returns before it creates ads or installs
    // entries, so the first one keeps its state.
    if (instance.Get() && instance.Get() != this) {
        Destroy(&GetObject());
        return;
    }
    instance = this;
    Engine& engine = GetObject().GetEngine();
    engine.DontDestroyOnLoad(&GetObject());
    engine.GetServices().application->SetTargetFrameRate(targetFrameRate);

    // With no network the ad pointers stay null, hence the tests before their later use. The
    // entries below are installed all the same, and a rewarded request then ends in the no-ads
    // alert.
    if (AdNetwork* network = Network()) {
        rewarded_ = network->Create(AdFormat::Rewarded, DefaultPlacement);
        interstitial_ = network->Create(AdFormat::Interstitial, "DefaultInterstitial");
        banner_ = network->Create(AdFormat::Banner, "DefaultBanner");

        // Watching to the end only leaves a mark here; the action runs later, from
        // DeliverRewarded.
        rewarded_->OnRewarded = Guard(this, [](AdPlacementManager& m) { m.rewardedWatched_ = true; });
        rewarded_->OnClosed = Guard(this, [](AdPlacementManager& m) { m.rewardedClosed_ = true; });
        // A failed show is settled at once. The action is dropped so that nothing can grant it
        // later, and showing_ must be cleared, or ShowRewardedAd would ignore each request that
        // follows.
        rewarded_->OnFailedToShow = GuardError(this, [](AdPlacementManager& m, const std::string& error) {
            Log::Info("[Ads] rewarded ad failed: " + error);
            if (auto it = m.placements_.find(m.showing_); it != m.placements_.end()) it->second.action = nullptr;
            m.showing_.clear();
            AlertNoAds();
            m.rewarded_->Load();
        });
        rewarded_->OnFailedToLoad = GuardError(this, [](AdPlacementManager&, const std::string& error) {
            Log::Info("[Ads] no rewarded ad: " + error);
        });
        interstitial_->OnClosed = Guard(this, [](AdPlacementManager& m) { m.interstitialClosed_ = true; });
        interstitial_->OnFailedToShow = GuardError(this, [](AdPlacementManager& m, const std::string&) {
            m.interstitial_->Load();
        });
        banner_->SetBannerPosition(bannerAdPosition);
        // Covers a banner that finishes loading after MainScene asked for it. One that loads
        // earlier stays unseen until MainScene shows it.
        banner_->OnLoaded = Guard(this, [](AdPlacementManager& m) {
            if (m.bannerWanted_) m.banner_->Show();
        });
    }

    Ref<AdPlacementManager> self(this);
    // The returned token is kept in entry_ and reset in OnDestroy. The installed functions hold a
    // Ref as well, so a call after the manager is gone has no effect.
    entry_ = AdPlacementManagerExtension::Entry::Install({
        .ShowRewardedAd = [self](const std::string& name, std::function<void()> action) {
            if (AdPlacementManager* m = self.Get()) m->ShowRewardedAd(name, std::move(action));
        },
        .ShowOwnedRewardedAd = [self](const Component* owner, const std::string& name, std::function<void()> action) {
            if (AdPlacementManager* m = self.Get()) m->ShowRewardedAd(owner, name, std::move(action));
        },
        .ShowInterstitialAd = [self] {
            if (AdPlacementManager* m = self.Get()) m->ShowInterstitialAd();
        },
    });
    // The panel functions only raise a flag; Update shows the ad once one is loaded.
    rewardedPanel_ = PanelDirectory::Offer("ad-rewarded", [self] {
        if (AdPlacementManager* m = self.Get()) m->PreviewRewarded();
    });
    interstitialPanel_ = PanelDirectory::Offer("ad-interstitial", [self] {
        if (AdPlacementManager* m = self.Get()) m->PreviewInterstitial();
    });
}

void AdPlacementManager::Start() {
    // A duplicate turned away by Awake must not load ads or start the splash timer.
    if (instance.Get() != this) return;
    if (rewarded_) rewarded_->Load();
    if (interstitial_) interstitial_->Load();
    if (AdNetwork* network = Network()) {
        splash_ = network->Create(AdFormat::Interstitial, "SplashInterstitial");
        splash_->OnOpened = [] { CtavrikTrace::RecordEvent("ShowSplashInterstitialAd", 1, false); };
        splash_->OnClosed = Guard(this, [](AdPlacementManager& m) { m.splashClosed_ = true; });
        // A splash that cannot be shown goes straight on, so the cover does not stay up waiting
        // for a close.
        splash_->OnFailedToShow = GuardError(this, [](AdPlacementManager& m, const std::string&) { m.MainScene(); });
        splash_->Load();
    }
    // Started even without a network, since this routine is then the way to MainScene.
    StartRoutine(SplashInterstitial());
}

// The splash gets one chance: if it has not loaded when the delay ends, MainScene releases it and
// play goes on.
Routine AdPlacementManager::SplashInterstitial() {
    co_await WaitForSecondsRealtime{SplashDelaySeconds};
    if (splash_ && splash_->IsLoaded()) {
        splash_->Show();  // recorded once it is up; a failed show goes on to the main scene
    } else {
        MainScene();
    }
}

// Reached when the splash is not ready, fails to show or has closed. splashDone_ lets the first of
// these through and turns away the rest.
void AdPlacementManager::MainScene() {
    if (splashDone_) return;
    splashDone_ = true;
    HideCover();
    if (splash_) {
        splash_->Release();
        splash_.reset();
    }
    CtavrikTrace::RecordEvent("MainScene", 1, false);
    // Set before the banner is tested, so a load that ends later finds it and shows the banner
    // from OnLoaded.
    bannerWanted_ = true;
    if (banner_) {
        if (banner_->IsLoaded())
            banner_->Show();
        else
            banner_->Load();
    }
}

void AdPlacementManager::HideCover() {
    if (SceneObject* cover = splashInterstitialAdObj.Get()) cover->SetActive(false);
}

void AdPlacementManager::Update() {
    // The flag waits over frames until an ad is ready and is cleared before the show, so one
    // preview request gives one ad.
    if (previewRewarded_ && IsRewardedReady()) {
        previewRewarded_ = false;
        ShowRewardedAd("Preview", [] { Log::Info("[Ads] preview rewarded"); });
    }
    if (previewInterstitial_ && interstitial_ && interstitial_->IsLoaded()) {
        previewInterstitial_ = false;
        interstitial_->Show();
    }
}

// Finds or creates the placement; an empty name means DefaultPlacement. The stored name equals the
// map key, which lets showing_ be used to look the placement up again.
AdPlacementManager::Placement& AdPlacementManager::Record(const std::string& name) {
    std::string key = name.empty() ? DefaultPlacement : name;
    Placement& p = placements_[key];
    p.name = key;
    return p;
}

// Looks up without creating, and returns null for a placement not requested so far.
const AdPlacementManager::Placement* AdPlacementManager::FindPlacement(const std::string& name) const {
    auto it = placements_.find(name.empty() ? DefaultPlacement : name);
    return it == placements_.end() ? nullptr : &it->second;
}

void AdPlacementManager::ShowRewardedAd(const std::string& _eventName, std::function<void()> _action) {
    ShowRewardedAd(nullptr, _eventName, std::move(_action));
}

void AdPlacementManager::ShowRewardedAd(const Component* owner, const std::string& _eventName,
                                        std::function<void()> _action) {
    // A video is on screen: a second request (a double tap under it) changes nothing.
    if (!showing_.empty()) return;
    Placement& p = Record(_eventName);
    p.action = std::move(_action);
    p.owner = owner;
    if (IsRewardedReady()) {
        // showing_ is set and both marks are cleared before Show, so a callback raised during the
        // call finds the right placement and marks left from an earlier ad cannot grant this one.
        showing_ = p.name;
        rewardedWatched_ = rewardedClosed_ = false;
        rewarded_->Show();
        return;
    }
    p.action = nullptr;  // nothing shown: nothing may grant later
    AlertNoAds();
    // Starts a load so that a later request may find an ad ready.
    if (rewarded_) rewarded_->Load();
}

void AdPlacementManager::ShowInterstitialAd() {
    // The limit is 11 - 2 = 9: requests one to ten raise count from 0 to 10, and the eleventh
    // finds 10 and passes. It sets count back to 0 whether or not an ad is loaded.
    if (count <= InterstitialEvery - 2) {
        ++count;
        return;
    }
    count = 0;
    HideCover();
    if (interstitial_ && interstitial_->IsLoaded()) {
        interstitial_->Show();
        CtavrikTrace::RecordEvent("ShowInterstitialAd", 1, false);
    }
}

void AdPlacementManager::OnApplicationPause(bool paused) {
    if (paused || instance.Get() != this) return;
    if (rewardedClosed_) {
        // Cleared before the routine starts, so another resume does not deliver the same ad twice.
        // The exchanges hand the placement and the watched mark to the routine and free showing_
        // for the next request.
        rewardedClosed_ = false;
        StartRoutine(DeliverRewarded(std::exchange(showing_, {}), std::exchange(rewardedWatched_, false)));
    }
    if (interstitialClosed_) {
        interstitialClosed_ = false;
        StartRoutine(DeliverInterstitial(false));
    }
    if (splashClosed_) {
        splashClosed_ = false;
        StartRoutine(DeliverInterstitial(true));
    }
}

// The placement is taken by value because the coroutine runs on after the caller's string is gone.
// While the component is disabled the result is not reported, but the next ad is still loaded.
Routine AdPlacementManager::DeliverRewarded(std::string placement, bool watched) {
    co_await NextFrame{};
    if (listening_) {
        if (watched)
            OnRewardedAdCompleted(HouseNetwork, placement);
        else
            OnRewardedAdSkipped(HouseNetwork, placement);
    }
    if (rewarded_) rewarded_->Load();
}

Routine AdPlacementManager::DeliverInterstitial(bool splash) {
    co_await NextFrame{};
    // The splash ad is not loaded again: MainScene releases it.
    if (splash) {
        MainScene();
        co_return;
    }
    if (listening_) OnInterstitialAdCompleted(HouseNetwork, DefaultPlacement);
    if (interstitial_) interstitial_->Load();
}

void AdPlacementManager::OnRewardedAdCompleted(const std::string& network, const std::string& placement) {
    Log::Info("OnRewardedAdCompleted=>" + placement);
    auto it = placements_.find(placement.empty() ? DefaultPlacement : placement);
    if (it == placements_.end() || !it->second.action) return;
    Placement& p = it->second;
    // Taken before it runs: a late or repeated completion finds nothing to grant.
    std::function<void()> action = std::exchange(p.action, {});
    // An owner that was named and has since gone stops the action; a request without an owner
    // passes.
    if (p.owner.IsAssigned() && !p.owner.Get()) return;
    CtavrikTrace::RecordEvent(p.name + "Completed", 1, false);
    action();
}

// Closing early drops the action, so a later completion for this placement has nothing to run.
void AdPlacementManager::OnRewardedAdSkipped(const std::string& network, const std::string& placement) {
    CtavrikTrace::RecordEvent("RewardedAdSkipped", 1, false);
    if (auto it = placements_.find(placement.empty() ? DefaultPlacement : placement); it != placements_.end())
        it->second.action = nullptr;
}

void AdPlacementManager::OnInterstitialAdCompleted(const std::string& network, const std::string& placement) {
    Log::Info("OnInterstitialAdCompleted=>" + placement);
}

void AdPlacementManager::OnDestroy() {
    // Only the manager in `instance` holds entries and ads. The entries are withdrawn before the
    // ads are released, so no request comes in through them in between.
    if (instance.Get() != this) return;
    entry_.Reset();
    rewardedPanel_.Reset();
    interstitialPanel_.Reset();
    for (auto* ad : {&rewarded_, &interstitial_, &splash_, &banner_})
        if (*ad) (*ad)->Release();
    instance.Reset();
}

}  // namespace pelorin
