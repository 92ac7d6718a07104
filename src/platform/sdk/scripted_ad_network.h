#pragma once
// An ad network for tests: loads finish at once (or when the test says), and a shown full-screen
// ad stays up until the test finishes it, watched to the end or closed early.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ad_network.h"

namespace pelorin {

class ScriptedAdNetwork : public AdNetwork {
public:
    class ScriptedAd : public Ad {
    public:
        ScriptedAd(AdFormat format, ScriptedAdNetwork& network, std::string unit)
            : Ad(format), unitId(std::move(unit)), network_(network) {}
        void Load() override;
        bool IsLoaded() const override { return loaded; }
        void Show() override;
        void Hide() override { visible = false; }
        void Release() override;

        // The test's side: ends the running load, filled or not.
        void FinishLoad(bool filled);
        // Ends the shown full-screen ad: a rewarded one reports its reward first when watched to the end.
        void Finish(bool watchedToEnd);

        std::string unitId;
        int loads = 0, shows = 0;
        bool loading = false, loaded = false, showing = false, visible = false, released = false;

    private:
        ScriptedAdNetwork& network_;
    };

    // Loads end as soon as they start, filled when `fill` holds.
    bool autoLoad = true;
    bool fill = true;
    // Showing fails (the ad is used up and OnFailedToShow runs) when set.
    bool failShows = false;

    std::shared_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;
    // The last ad made of `format`, or null.
    ScriptedAd* Last(AdFormat format) const;
    // The full-screen ad that is up, or null.
    ScriptedAd* Showing() const;

    std::vector<std::shared_ptr<ScriptedAd>> ads;
};

}  // namespace pelorin
