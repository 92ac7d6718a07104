#pragma once
// Our own ads in place of an ad network, behind the same interface: each ad loads in about a
// second; a rewarded card counts down on the unscaled clock and grants only when it reached 0,
// with its Close button there from the start; an interstitial card shows its Close button after
// 3 seconds; a banner is a labelled strip. The fill mode stands for the network's answers.
#include <memory>
#include <string>

#include "platform/sdk/ad_network.h"

namespace pelorin {

enum class HouseAdFill {
    Fill,    // every load is filled
    NoFill,  // every load ends without an ad
    Fail,    // loads are filled, but no ad can be played
};

// "fill", "no-fill" or "fail"; false for anything else.
bool ParseHouseAdFill(const std::string& text, HouseAdFill& fill);

class HouseAdNetwork : public AdNetwork {
public:
    static constexpr double LoadSeconds = 1.0;
    static constexpr double RewardedSeconds = 5.0;
    static constexpr double CloseAfterSeconds = 3.0;

    explicit HouseAdNetwork(HouseAdFill fill = HouseAdFill::Fill);
    ~HouseAdNetwork() override;

    std::shared_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;
    HouseAdFill Fill() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace pelorin
