/*
 * Turns time away into what is paid for it. GetMaxSeconds caps the elapsed seconds and
 * GetPercentProfit turns whole hours into a fraction of the full rate. Both read the bands that
 * FromAsset loads, and the rate lookup relies on the ascending order checked there.
 */
#include "core/records/offline_data.h"

#include <algorithm>
#include <string>

namespace pelorin {

// With bands ending at hours 2 and 8 the cap is 28800 seconds, so 40000 gives 28800 and 5000 stays
// 5000. An empty table caps at 0.
double OfflineData::GetMaxSeconds(double elapsed) const {
    int maxHours = 0;
    for (const auto& band : _OfflineProperties) maxHours = std::max(maxHours, band.Max_time);
    float maxSeconds = static_cast<float>(maxHours) * 3600.0f;
    return std::min(static_cast<double>(maxSeconds), elapsed);
}

float OfflineData::GetPercentProfit(int hours) const {
    if (_OfflineProperties.empty()) return 0;
    std::size_t index = 0;
    // With bands 0-2 and 5-8, hour 6 gives the second band. Hour 3 lies in the gap and keeps the
    // first, because the second starts later yet already ends the walk. Hours past the last end
    // keep the last band.
    for (std::size_t i = 0; i < _OfflineProperties.size(); ++i) {
        const auto& band = _OfflineProperties[i];
        if (band.Min_Time <= hours) index = i;
        if (band.Max_time >= hours) break;
    }
    return static_cast<float>(_OfflineProperties[index].PercentProfit) / 100.0f;
}

OfflineData OfflineData::FromAsset(const AssetNode& root) {
    OfflineData table;
    std::vector<AssetNode> bands = root.Array("_OfflineProperties");
    if (bands.empty()) root.Fail("_OfflineProperties", "there is no band");
    for (const AssetNode& e : bands) {
        OfflineProperty band{e.Int("Min_Time"), e.Int("Max_time"), e.Int("PercentProfit")};
        if (band.Min_Time < 0) e.Fail("Min_Time", "an hour cannot be negative, found " + std::to_string(band.Min_Time));
        if (band.Max_time < band.Min_Time)
            e.Fail("Max_time", "the band ends (" + std::to_string(band.Max_time) + ") before it starts (" +
                                   std::to_string(band.Min_Time) + ")");
        if (band.PercentProfit < 0 || band.PercentProfit > 100)
            e.Fail("PercentProfit", "a percentage from 0 to 100, found " + std::to_string(band.PercentProfit));
        // Both ends of a band are inclusive, so 0-2 followed by 2-5 is refused while 0-2 followed
        // by 3-5 passes. Gaps are allowed.
        if (!table._OfflineProperties.empty() && band.Min_Time <= table._OfflineProperties.back().Max_time)
            e.Fail("Min_Time", "the bands must be in order: this one starts at hour " + std::to_string(band.Min_Time) +
                                   ", not after the band before, which ends at hour " +
                                   std::to_string(table._OfflineProperties.back().Max_time));
        table._OfflineProperties.push_back(band);
    }
    return table;
}

}  // namespace pelorin
