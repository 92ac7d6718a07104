/*
 * Plays an ad's life as changes of flags that a test steers. Load, FinishLoad and Finish do
 * nothing when their turn has not come, while showing a full-screen ad that is not loaded reports
 * a failure. The ads read the network's switches through a reference, so the network must outlive
 * their use.
 */
#include "platform/sdk/scripted_ad_network.h"

namespace pelorin {

void ScriptedAdNetwork::ScriptedAd::Load() {
    if (released || loading || loaded) return;
    ++loads;
    loading = true;
    if (network_.autoLoad) FinishLoad(network_.fill);
}

void ScriptedAdNetwork::ScriptedAd::FinishLoad(bool filled) {
    if (!loading || released) return;
    loading = false;
    loaded = filled;
    if (filled)
        Notify(OnLoaded);
    else
        Notify(OnFailedToLoad, "no fill");
}

void ScriptedAdNetwork::ScriptedAd::Show() {
    if (released) return;
    if (!IsFullScreen()) {
        // A banner keeps `loaded`, unlike a full-screen ad, so it can be hidden and shown again
        // without a new load; `failShows` does not affect it.
        if (loaded) visible = true;
        return;
    }
    if (!loaded || network_.failShows) {
        loaded = false;
        Notify(OnFailedToShow, "the ad could not be played");
        return;
    }
    loaded = false;
    showing = true;
    ++shows;
    if (Format() != AdFormat::Rewarded) network_.NoteFullScreenShown();
    PauseApp(true);
    Notify(OnOpened);
}

void ScriptedAdNetwork::ScriptedAd::Finish(bool watchedToEnd) {
    if (!showing) return;
    // Cleared before the handlers run, so a Finish called from one of them does nothing.
    showing = false;
    if (watchedToEnd && Format() == AdFormat::Rewarded) {
        network_.NoteRewardedWatched();
        Notify(OnRewarded);
    }
    Notify(OnClosed);
    PauseApp(false);
}

void ScriptedAdNetwork::ScriptedAd::Release() {
    released = true;
    loaded = loading = visible = false;
    OnLoaded = nullptr;
    OnFailedToLoad = nullptr;
    OnOpened = OnRewarded = OnClosed = nullptr;
    OnFailedToShow = nullptr;
}

std::shared_ptr<Ad> ScriptedAdNetwork::Create(AdFormat format, const std::string& unitId) {
    auto ad = std::make_shared<ScriptedAd>(format, *this, unitId);
    // The list shares ownership, so an ad given by Last or Showing stays alive after the caller of
    // Create drops it, as long as it is listed.
    ads.push_back(ad);
    return ad;
}

ScriptedAdNetwork::ScriptedAd* ScriptedAdNetwork::Last(AdFormat format) const {
    for (auto it = ads.rbegin(); it != ads.rend(); ++it)
        if ((*it)->Format() == format) return it->get();
    return nullptr;
}

ScriptedAdNetwork::ScriptedAd* ScriptedAdNetwork::Showing() const {
    for (const auto& ad : ads)
        if (ad->showing) return ad.get();
    return nullptr;
}

}  // namespace pelorin
