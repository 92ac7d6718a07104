/*
 * Loads one rewarded and one interstitial ad at start, shows them on request and reports how each
 * ended to the ad placement manager. The ad callbacks only set flags; OnApplicationPause reads
 * those flags on resume and starts Deliver, which reports the result and then loads the next ad of
 * the same format. Awake has to claim Instance before Start runs, because Start does nothing for a
 * component that isn't the instance.
 */
#include "ads_tracking/corvel_ads_script.h"

#include "ads_tracking/ad_placement_manager.h"
#include "ads_tracking/ctavrik_trace.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {
// Both statics outlive any one component, so the hook empties them together; otherwise a later run
// in the same process could begin with the old placement.
const bool resetRegistered = (StaticReset::Register([] {
                                  CorvelAdsScript::Instance.Reset();
                                  CorvelAdsScript::mAdLocation.clear();
                              }),
                              true);
}

void CorvelAdsScript::Awake() {
    (void)resetRegistered;
    if (Instance.Get() && Instance.Get() != this) {
        Destroy(this);  // the component only; its object may hold others
        return;
    }
    Instance = this;
}

void CorvelAdsScript::Start() {
    if (Instance.Get() != this) return;
    gameId = andGameID;
    AdNetwork* network = GetObject().GetEngine().GetServices().ads.get();
    if (!network) return;
    initialised_ = true;
    // The callbacks look the component up through a Ref at each call, so an ad event that arrives
    // after the component is gone does nothing.
    Ref<CorvelAdsScript> self(this);
    rewarded_ = network->Create(AdFormat::Rewarded, gameId + "/rewardedVideo");
    rewarded_->OnRewarded = [self] {
        if (CorvelAdsScript* s = self.Get()) s->rewardedFinished_ = true;
    };
    rewarded_->OnClosed = [self] {
        if (CorvelAdsScript* s = self.Get()) s->rewardedClosed_ = true;
    };
    interstitial_ = network->Create(AdFormat::Interstitial, gameId + "/video");
    interstitial_->OnClosed = [self] {
        if (CorvelAdsScript* s = self.Get()) s->interstitialClosed_ = true;
    };
    rewarded_->Load();
    interstitial_->Load();
}

std::shared_ptr<Ad>& CorvelAdsScript::AdFor(const std::string&, AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

bool CorvelAdsScript::IsReady(const std::string& placementId) const {
    // Placements of the second network are one rewarded and one interstitial unit.
    return (rewarded_ && rewarded_->IsLoaded()) || (interstitial_ && interstitial_->IsLoaded());
}

void CorvelAdsScript::ShowInterstitial(const std::string& placementId) {
    auto& ad = AdFor(placementId, AdFormat::Interstitial);
    if (ad && ad->IsLoaded()) ad->Show();
}

void CorvelAdsScript::ShowRewarded(const std::string& placementId, const std::string& placement) {
    auto& ad = AdFor(placementId, AdFormat::Rewarded);
    if (!ad || !ad->IsLoaded()) return;
    mAdLocation = placement;
    // Cleared before Show, so a result left over from an earlier ad can't be taken for this one's.
    rewardedFinished_ = rewardedClosed_ = false;
    ad->Show();
}

void CorvelAdsScript::OnApplicationPause(bool paused) {
    if (paused) return;
    if (rewardedClosed_) {
        rewardedClosed_ = false;
        // The exchange reads the reward flag and clears it in one step. Rewarded and then closed
        // gives Deliver(true, true), a completion; closed alone gives Deliver(true, false), a
        // skip.
        StartRoutine(Deliver(true, std::exchange(rewardedFinished_, false)));
    }
    if (interstitialClosed_) {
        interstitialClosed_ = false;
        StartRoutine(Deliver(false, true));
    }
}

Routine CorvelAdsScript::Deliver(bool rewarded, bool finished) {
    co_await NextFrame{};
    AdPlacementManager* placements = AdPlacementManager::instance.Get();
    if (!rewarded) {
        if (placements) placements->OnInterstitialAdCompleted(Network, AdPlacementManager::DefaultPlacement);
        if (interstitial_) interstitial_->Load();
        co_return;
    }
    if (finished) {
        CtavrikTrace::RecordEvent("CorvelAdsRewardComplete", false);
        if (placements) placements->OnRewardedAdCompleted(Network, mAdLocation);
    } else {
        CtavrikTrace::RecordEvent("CorvelAdsRewardSkip", false);
        if (placements) placements->OnRewardedAdSkipped(Network, mAdLocation);
    }
    if (rewarded_) rewarded_->Load();
}

void CorvelAdsScript::OnDestroy() {
    if (Instance.Get() != this) return;
    // Either pointer is still null when Start never ran or found no ad network.
    for (auto* ad : {&rewarded_, &interstitial_})
        if (*ad) (*ad)->Release();
    Instance.Reset();
}

}  // namespace pelorin
