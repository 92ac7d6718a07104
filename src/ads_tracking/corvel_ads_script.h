#pragma once
// The adapter of the second ad network: initialises it, passes readiness and show requests
// through, and turns its rewarded results into the ad placement manager's completion and skip
// notifications (one frame after the app returns from the ad).
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sdk/ad_network.h"

namespace pelorin {

class CorvelAdsScript : public Component {
public:
    static constexpr const char* Network = "CorvelAds";

    static inline Ref<CorvelAdsScript> Instance;

    // Settings.
    std::string andGameID, iosGameID;
    bool testMode = false;
    std::string gameId;
    // The game's placement of the rewarded ad being shown.
    static inline std::string mAdLocation;

    bool IsReady(const std::string& placementId) const;
    void ShowInterstitial(const std::string& placementId);
    // Shows a rewarded ad for `placementId`, remembering the game's `placement`.
    void ShowRewarded(const std::string& placementId, const std::string& placement);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<Ad>& AdFor(const std::string& placementId, AdFormat format);
    Routine Deliver(bool rewarded, bool finished);

    std::shared_ptr<Ad> rewarded_, interstitial_;
    bool initialised_ = false, rewardedClosed_ = false, rewardedFinished_ = false, interstitialClosed_ = false;
};

}  // namespace pelorin
