/*
 * Runs an interstitial, a video, a rewarded ad and a banner behind the functions installed in
 * AdManagerExtension. An execute call stores a completed and a failed action for its kind, then
 * shows the ad, or starts a load and fails at once when none is ready. Load callbacks keep the
 * availability flags; close callbacks of the three full ads set IsWatched flags, which
 * OnApplicationPause(false) turns into coroutines that settle the request a frame later.
 * RunAndClear empties both actions before calling one, so a request gets at most one outcome.
 */
#include "ads_tracking/ads_manager.h"

#include "ads_tracking/ctavrik_trace.h"
#include "core/entry/ad_manager_extension.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// A network notification reaches the manager only while it lives.
template <class F>
std::function<void()> Guard(AdsManager* manager, F f) {
    Ref<AdsManager> ref(manager);
    return [ref, f] {
        if (AdsManager* m = ref.Get()) f(*m);
    };
}

// Drops the error text, so f takes just the manager, as in Guard.
template <class F>
std::function<void(const std::string&)> GuardError(AdsManager* manager, F f) {
    Ref<AdsManager> ref(manager);
    return [ref, f](const std::string&) {
        if (AdsManager* m = ref.Get()) f(*m);
    };
}

}  // namespace

void AdsManager::Awake() {
    Singleton::Awake();
    // An object that did not become the Instance stops here, before it creates ads or installs the
    // entry.
    if (Instance.Get() != this) return;
    AdNetwork* network = GetObject().GetEngine().GetServices().ads.get();
    // Without a network the entry is not installed either, so no request reaches this manager
    // through it.
    if (!network) {
        Log::Warning("[Ad Manager] no ad network");
        return;
    }
    if (!interstitial) {
        interstitial = network->Create(AdFormat::Interstitial, _StaticInterstitialId);
        Log::Info("show interstitial");
    }
    if (!video) {
        video = network->Create(AdFormat::Video, _VideoInterstitialId);
        Log::Info("show interstitial video");
    }
    reward = network->Create(AdFormat::Rewarded, _RewardVideoId);
    banner = network->Create(AdFormat::Banner, _BannerId);
    banner->SetBannerPosition(BannerPosition::Bottom);
    Log::Info("[Ad Manager] Init Event Completed!");
    // Callbacks are set before the first loads, so a load that finishes at once is not missed.
    Subscribe();
    RefreshInterstitial();
    RefreshVideo();
    RefreshRewardVideo();
    RefreshBanner();

    using Ext = AdManagerExtension;
    Ref<AdsManager> self(this);
    // Joins a register step and a show step into one entry function. Registering must come first,
    // because show may fail on the spot and run the failed action. If the manager is gone, the
    // caller's failed action is run so that it still gets an answer.
    auto execute = [self](void (AdsManager::*registerPair)(Action, Action), void (AdsManager::*show)()) {
        return [self, registerPair, show](Action completed, Action failed) {
            AdsManager* m = self.Get();
            if (!m) {
                if (failed) failed();
                return;
            }
            (m->*registerPair)(std::move(completed), std::move(failed));
            (m->*show)();
        };
    };
    // Wraps an operation without arguments; it does nothing once the manager is gone.
    auto run = [self](void (AdsManager::*op)()) {
        return [self, op] {
            if (AdsManager* m = self.Get()) (m->*op)();
        };
    };
    // Reads the flag when asked, not when installed, and answers false once the manager is gone.
    auto flag = [self](bool AdsManager::*f) {
        return [self, f] {
            AdsManager* m = self.Get();
            return m && m->*f;
        };
    };
    entry_ = Ext::Entry::Install({
        .ExecuteRewardAds = execute(&AdsManager::RegisterEvent, &AdsManager::ShowRewardVideo),
        .ExecuteVideoAds = execute(&AdsManager::RegisterEventVideo, &AdsManager::ShowVideo),
        .ExecuteFullScreenAds = execute(&AdsManager::RegisterEventFullScreen, &AdsManager::ShowFullScreen),
        .ShowBanner = run(&AdsManager::ShowBanner),
        .RefreshRewardVideo = run(&AdsManager::RefreshRewardVideo),
        .RefreshVideo = run(&AdsManager::RefreshVideo),
        .IsRewardVideoAvailable = flag(&AdsManager::IsRewardVideoAvailable),
        .IsVideoAvailable = flag(&AdsManager::IsVideoAdsAvailable),
        .IsFullScreenAvailable = flag(&AdsManager::IsFullScreenAvailable),
    });
}

// Uses all four ads without a test, so Awake must have created them before the call.
void AdsManager::Subscribe() {
    interstitial->OnLoaded = Guard(this, [](AdsManager& m) { m.IsFullScreenAvailable = true; });
    // A load can fail with no request waiting; both actions are then empty and DoFailedFullScreen
    // calls nothing.
    interstitial->OnFailedToLoad = GuardError(this, [](AdsManager& m) {
        m.IsFullScreenAvailable = false;
        m.DoFailedFullScreen();
    });
    // Only marks the close; the completed action waits for OnApplicationPause and
    // DeliverFullScreen.
    interstitial->OnClosed = Guard(this, [](AdsManager& m) { m.IsWatchedInterstitialAds = true; });
    interstitial->OnFailedToShow = GuardError(this, [](AdsManager& m) {
        m.IsFullScreenAvailable = false;
        m.DoFailedFullScreen();
    });

    video->OnLoaded = Guard(this, [](AdsManager& m) { m.IsVideoAdsAvailable = true; });
    video->OnFailedToLoad = GuardError(this, [](AdsManager& m) {
        m.DoFailedVideo();
        m.IsVideoAdsAvailable = false;
    });
    video->OnClosed = Guard(this, [](AdsManager& m) { m.IsWatchedVideoAds = true; });
    video->OnFailedToShow = GuardError(this, [](AdsManager& m) {
        m.DoFailedVideo();
        m.IsVideoAdsAvailable = false;
    });

    // A newly loaded ad wipes the marks of the one before, so an old reward cannot count for it.
    reward->OnLoaded = Guard(this, [](AdsManager& m) {
        m.IsRewardClosed = false;
        m.IsRewardVideoAvailable = true;
        m.IsRewardValid = false;
    });
    reward->OnFailedToLoad = GuardError(this, [](AdsManager& m) {
        m.IsRewardVideoAvailable = false;
        m.DoFailedRewardVideo();
    });
    // The close alone does not decide the outcome. DeliverRewardVideo looks at both marks a frame
    // after the return, so it does not matter which of close and reward was reported first.
    reward->OnClosed = Guard(this, [](AdsManager& m) {
        m.IsWatchedRewardAds = true;
        m.IsRewardClosed = true;
    });
    reward->OnRewarded = Guard(this, [](AdsManager& m) { m.IsRewardValid = true; });
    reward->OnFailedToShow = GuardError(this, [](AdsManager& m) {
        m.IsRewardVideoAvailable = false;
        m.DoFailedRewardVideo();
    });

    // A loaded banner is kept hidden until ShowBanner is called.
    banner->OnLoaded = Guard(this, [](AdsManager& m) {
        m.IsBannerAvailable = true;
        m.banner->Hide();
    });
    banner->OnFailedToLoad = GuardError(this, [](AdsManager& m) { m.IsBannerAvailable = false; });
    // The flag must drop first, as RefreshBanner loads only while it is false.
    banner->OnClosed = Guard(this, [](AdsManager& m) {
        m.IsBannerAvailable = false;
        if (m.IsAutoReloadAgain) m.RefreshBanner();
    });
}

void AdsManager::OnDestroy() {
    // Only the Instance has an entry and ads to give back. The entry goes first, so no call
    // through it can reach a released ad.
    if (Instance.Get() == this) {
        entry_.Reset();
        for (auto* ad : {&interstitial, &video, &reward, &banner})
            if (*ad) (*ad)->Release();
    }
    Singleton::OnDestroy();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Each flag is cleared before its routine starts, so a further resume does not settle the same
    // ad again.
    if (IsWatchedRewardAds) {
        IsWatchedRewardAds = false;
        StartRoutine(DeliverRewardVideo());
    }
    if (IsWatchedVideoAds) {
        IsWatchedVideoAds = false;
        StartRoutine(DeliverVideo());
    }
    if (IsWatchedInterstitialAds) {
        IsWatchedInterstitialAds = false;
        StartRoutine(DeliverFullScreen());
    }
}

Routine AdsManager::DeliverRewardVideo() {
    co_await NextFrame{};
    // Lowered before the action runs, so the action already sees the ad as used, and so that
    // RefreshRewardVideo below really loads.
    IsRewardVideoAvailable = false;
    // Success needs both marks. A player who closes early leaves IsRewardClosed true and
    // IsRewardValid false, and the failed action runs.
    if (IsRewardClosed && IsRewardValid)
        DoCompletedRewardVideo();
    else
        DoFailedRewardVideo();
    IsRewardClosed = IsRewardValid = false;
    if (IsAutoReloadAgain) RefreshRewardVideo();
}

// There is no watched test here: closing the video counts as completing it.
Routine AdsManager::DeliverVideo() {
    co_await NextFrame{};
    DoCompletedVideo();
    // Must come before the refresh, which skips the load while the flag is true.
    IsVideoAdsAvailable = false;
    if (IsAutoReloadAgain) RefreshVideo();
}

// Closing the ad completes the request, as with the video.
Routine AdsManager::DeliverFullScreen() {
    co_await NextFrame{};
    DoCompletedFullScreen();
    IsFullScreenAvailable = false;
    if (IsAutoReloadAgain) RefreshInterstitial();
}

void AdsManager::ShowRewardVideo() {
    if (reward && reward->IsLoaded()) {
        Log::Info("[Ad Manager] reward.IsLoaded!");
        reward->Show();
        CtavrikTrace::RecordEvent("Rewarded", 1, false);
        return;
    }
    // The request is not held until the load ends: it fails now, and the load serves a later one.
    RefreshRewardVideo();
    DoFailedRewardVideo();
}

void AdsManager::ShowVideo() {
    if (video && video->IsLoaded()) {
        Log::Info("[Ad Manager] video.IsLoaded!");
        CtavrikTrace::RecordEvent("Interstitial", 1, false);
        video->Show();
        return;
    }
    // As with the rewarded ad, the load is for a later request and this one fails at once.
    RefreshVideo();
    DoFailedVideo();
}

void AdsManager::ShowFullScreen() {
    if (interstitial && interstitial->IsLoaded()) {
        Log::Info("[Ad Manager] interstitial.IsLoaded!");
        CtavrikTrace::RecordEvent("Interstitial", 1, false);
        interstitial->Show();
        return;
    }
    // Starts the next load, then answers this request with its failed action.
    RefreshInterstitial();
    DoFailedFullScreen();
}

void AdsManager::ShowBanner() {
    Log::Info("[Ad Manager] ShowBanner!");
    // Without a banner ready this call only starts a load. OnLoaded hides the banner, so it takes
    // a further call to show it.
    if (!IsBannerAvailable) {
        RefreshBanner();
        return;
    }
    Log::Info("[Ad Manager] IsBannerAvailable banner show!");
    banner->Show();
    CtavrikTrace::RecordEvent("Banner", 1, false);
}

// The flag prevents a second load while an ad is ready. The log line is written whether or not a
// load was started.
void AdsManager::RefreshRewardVideo() {
    if (!IsRewardVideoAvailable && reward) reward->Load();
    Log::Info("[Ad Manager] RefreshRewardVideo!");
}

void AdsManager::RefreshVideo() {
    if (!IsVideoAdsAvailable && video) video->Load();
    Log::Info("[Ad Manager] RefreshVideo!");
}

// Asks the ad itself whether it is loaded, where the other refreshes go by their availability
// flag.
void AdsManager::RefreshInterstitial() {
    if (interstitial && !interstitial->IsLoaded()) interstitial->Load();
    Log::Info("[Ad Manager] RefreshInterstitial!");
}

void AdsManager::RefreshBanner() {
    if (!IsBannerAvailable && banner) banner->Load();
    Log::Info("[Ad Manager] RefreshBanner!");
}

// There is one pair for each kind of ad. A new request replaces a pair still waiting, and the
// replaced actions are not called.
void AdsManager::RegisterEvent(Action OnCompleted, Action OnFailed) {
    OnCompletedRewardVideo = std::move(OnCompleted);
    OnFailedRewardVideo = std::move(OnFailed);
}

void AdsManager::RegisterEventVideo(Action OnCompleted, Action OnFailed) {
    OnCompletedVideo = std::move(OnCompleted);
    OnFailedVideo = std::move(OnFailed);
}

void AdsManager::RegisterEventFullScreen(Action OnCompleted, Action OnFailed) {
    OnCompletedFullScreen = std::move(OnCompleted);
    OnFailedFullScreen = std::move(OnFailed);
}

// Both slots are emptied before the call, because the action may start a new request whose pair
// must not be wiped afterwards. A second result for the same ad finds them empty: after a failed
// show has run the failed action, a later completion calls nothing.
void AdsManager::RunAndClear(Action& run, Action& other) {
    Action action = std::exchange(run, {});
    other = {};
    if (action) action();
}

void AdsManager::DoCompletedRewardVideo() {
    RunAndClear(OnCompletedRewardVideo, OnFailedRewardVideo);
    Log::Info("[Ad Manager] Reward Video Is Completed!");
}

// Serves a failed load, a failed show, an ad closed early and a request made with none loaded. The
// failed action is the one to run here and the completed one is discarded.
void AdsManager::DoFailedRewardVideo() {
    Log::Info("[Ad Manager] DoFailedRewardVideo!");
    RunAndClear(OnFailedRewardVideo, OnCompletedRewardVideo);
    Log::Info("[Ad Manager] Reward Video Is Failed!");
}

void AdsManager::DoCompletedVideo() {
    Log::Info("[Ad Manager] DoCompletedVideo!");
    RunAndClear(OnCompletedVideo, OnFailedVideo);
}

// Reached from the video's load and show failures and from ShowVideo with nothing loaded.
void AdsManager::DoFailedVideo() {
    Log::Info("[Ad Manager] DoFailedVideo!");
    RunAndClear(OnFailedVideo, OnCompletedVideo);
}

void AdsManager::DoCompletedFullScreen() {
    Log::Info("[Ad Manager] DoCompletedFullScreen!");
    RunAndClear(OnCompletedFullScreen, OnFailedFullScreen);
}

// May be called with no request waiting, as after a failed background load; then it only logs.
void AdsManager::DoFailedFullScreen() {
    Log::Info("[Ad Manager] DoFailedFullScreen!");
    RunAndClear(OnFailedFullScreen, OnCompletedFullScreen);
}

}  // namespace pelorin
