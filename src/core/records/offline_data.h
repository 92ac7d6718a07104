#pragma once
// The bands of offline earnings: for a whole number of hours away, the share of the full-rate
// earnings paid, and (through the largest band end) the most hours that are paid at all.
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class OfflineData {
public:
    struct OfflineProperty {
        int Min_Time = 0;       // first whole hour of the band
        int Max_time = 0;       // last whole hour of the band
        int PercentProfit = 0;  // 100 = full rate
    };

    std::vector<OfflineProperty> _OfflineProperties;

    // The seconds that are paid of `elapsed`: at most the largest band end in hours.
    double GetMaxSeconds(double elapsed) const;
    // The share paid for `hours` whole hours away: the last band starting at or below it, walking
    // in order and stopping at the first band that reaches it (band 0 when none starts below).
    float GetPercentProfit(int hours) const;

    // Bands must be present, in order without overlap (each starts after the one before ends),
    // with a start at or before their end and a percentage from 0 to 100.
    static OfflineData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
