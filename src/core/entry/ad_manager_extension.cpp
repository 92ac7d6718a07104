/*
 * Passes ad requests and availability queries to the hooks the ads manager installed. The three
 * show requests share one helper that handles a missing manager, while the banner, refresh and
 * query calls go straight to the entry point.
 */
#include "core/entry/ad_manager_extension.h"

namespace pelorin {

namespace {

using Hooks = AdManagerExtension::Hooks;
using Entry = AdManagerExtension::Entry;
using Callback = AdManagerExtension::Callback;

// The pointer to member picks which hook to run, so one body serves all three ad kinds.
void Execute(std::function<void(Callback, Callback)> Hooks::*hook, Callback OnCompleted, Callback OnFailed) {
    if (!Entry::IsInstalled()) {
        // The failure callback may be empty, and calling an empty std::function would throw.
        if (OnFailed) OnFailed();
        return;
    }
    Entry::Run(hook, std::move(OnCompleted), std::move(OnFailed));
}

}  // namespace

void AdManagerExtension::ExecuteRewardAds(const Component*, Callback OnCompleted, Callback OnFailed) {
    Execute(&Hooks::ExecuteRewardAds, std::move(OnCompleted), std::move(OnFailed));
}

void AdManagerExtension::ExecuteVideoAds(const Component*, Callback OnCompleted, Callback OnFailed) {
    Execute(&Hooks::ExecuteVideoAds, std::move(OnCompleted), std::move(OnFailed));
}

void AdManagerExtension::ExecuteFullScreenAds(const Component*, Callback OnCompleted, Callback OnFailed) {
    Execute(&Hooks::ExecuteFullScreenAds, std::move(OnCompleted), std::move(OnFailed));
}

void AdManagerExtension::ExecuteBanner(const Component*) { Entry::Run(&Hooks::ShowBanner); }

bool AdManagerExtension::IsRewardVideoAvailable(const Component*) {
    // False is the fallback, so with no hook installed callers see no ad to offer.
    return Entry::Call(&Hooks::IsRewardVideoAvailable, false);
}

bool AdManagerExtension::IsVideoAvailable(const Component*) { return Entry::Call(&Hooks::IsVideoAvailable, false); }

bool AdManagerExtension::IsFullScreenAvailable(const Component*) {
    return Entry::Call(&Hooks::IsFullScreenAvailable, false);
}

void AdManagerExtension::RefreshRewardVideo(const Component*) { Entry::Run(&Hooks::RefreshRewardVideo); }

void AdManagerExtension::RefreshVideo(const Component*) { Entry::Run(&Hooks::RefreshVideo); }

}  // namespace pelorin
