#pragma once
// A rewarded-video double for the features' tests: it keeps each request's placement and reward
// action, so a test decides whether the video was watched to the end (Complete), and how often.
#include <functional>
#include <string>
#include <vector>

#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/entry_point.h"

namespace pelorin::testing {

class ScriptedRewardedAd {
public:
    struct Request {
        std::string placement;
        std::function<void()> reward;
    };

    ScriptedRewardedAd() { Install<AdPlacementManagerExtension>(); }
    ~ScriptedRewardedAd() { Uninstall<AdPlacementManagerExtension>(); }
    ScriptedRewardedAd(const ScriptedRewardedAd&) = delete;
    ScriptedRewardedAd& operator=(const ScriptedRewardedAd&) = delete;

    // The last request's video was watched to the end (the ad layer may report it again).
    void Complete() {
        if (!requests.empty() && requests.back().reward) requests.back().reward();
    }
    const std::string& LastPlacement() const {
        static const std::string none;
        return requests.empty() ? none : requests.back().placement;
    }

    std::vector<Request> requests;

private:
    // The placement entry point is a plain hook table or a tokened one, depending on the build.
    template <class Ads>
    void Install() {
        auto show = [this](const std::string& name, std::function<void()> a) { requests.push_back({name, std::move(a)}); };
        if constexpr (requires { Ads::hooks; })
            Ads::hooks.ShowRewardedAd = show;
        else
            token_ = Ads::Entry::Install({.ShowRewardedAd = show});
    }
    template <class Ads>
    void Uninstall() {
        if constexpr (requires { Ads::hooks; }) Ads::hooks.ShowRewardedAd = {};
        token_.Reset();
    }

    EntryToken token_;
};

}  // namespace pelorin::testing
