#pragma once
// The ads, sharing, rating and tracking objects of the main scene: the ad placement manager and
// the tracker front object (both kept for the process), the ads manager, the share wrapper and
// the rate panel.
namespace pelorin {

class AdsContent {
public:
    static constexpr const char* StoreUrl = "https://pelorin.example/store";

    static void Build();

private:
    static void BuildRatePanel();
};

}  // namespace pelorin
