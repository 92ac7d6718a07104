#pragma once
// A rewarded-video double for the features' tests: it keeps each request's placement and reward
// action, so a test decides whether the video was watched to the end (Complete), and how often.
#include <functional>
#include <string>
#include <vector>

#include "core/entry/ad_placement_manager_extension.h"

namespace pelorin::testing {

class ScriptedRewardedAd {
public:
    struct Request {
        std::string placement;
        std::function<void()> reward;
    };

    ScriptedRewardedAd() {
        AdPlacementManagerExtension::hooks.ShowRewardedAd = [this](const std::string& name, std::function<void()> a) {
            requests.push_back({name, std::move(a)});
        };
    }
    ~ScriptedRewardedAd() { AdPlacementManagerExtension::hooks.ShowRewardedAd = {}; }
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
};

}  // namespace pelorin::testing
