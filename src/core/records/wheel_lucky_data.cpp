/*
 * Holds the wheel's segments and draws one by weight. GetRandomIndex takes a number below
 * TotalPercent and IndexForDraw walks the segments to find where it lands; the resulting index
 * then serves GetIcon and GetQuantity. Lookups by kind scan from the front, so they cannot tell
 * two segments of one kind apart.
 */
#include "core/records/wheel_lucky_data.h"

#include <string>

#include "platform/random.h"

namespace pelorin {

namespace {
const std::string kNone;
}

const std::string& WheelLuckyData::GetIcon(int index) const {
    return index >= 0 && index < GetSize() ? _WheelLuckyProperties[index].Icon : kNone;
}

int WheelLuckyData::GetQuantity(int index) const {
    return index >= 0 && index < GetSize() ? _WheelLuckyProperties[index].Quantity : 0;
}

const std::string& WheelLuckyData::GetIcon(RewardEnums::RewardId id) const {
    for (const auto& p : _WheelLuckyProperties)
        if (p.Id == id) return p.Icon;
    return kNone;
}

// A result of 0 can mean the first segment or a kind that is absent; the caller cannot tell which.
int WheelLuckyData::GetIndexReward(RewardEnums::RewardId id) const {
    for (int i = 0; i < GetSize(); ++i)
        if (_WheelLuckyProperties[i].Id == id) return i;
    return 0;
}

int WheelLuckyData::TotalPercent() const {
    int sum = 0;
    for (const auto& p : _WheelLuckyProperties) sum += p.Percent;
    return sum;
}

int WheelLuckyData::IndexForDraw(int a) const {
    int running = 0;
    for (int i = 0; i < GetSize(); ++i) {
        running += _WheelLuckyProperties[i].Percent;
        // Equality counts as reaching: with weights 10 and 30, an a of 10 still gives segment 0,
        // and 11 gives segment 1.
        if (running >= a) return i;
    }
    return -1;
}

int WheelLuckyData::GetRandomIndex(Random& random) const {
    if (_WheelLuckyProperties.empty()) return -1;
    int sum = TotalPercent();
    // When all weights are 0, a is 0 and the walk stops at segment 0 without using the random
    // source.
    int index = IndexForDraw(sum > 0 ? random.Range(0, sum) : 0);
    // The even draw is only for a walk that found no segment, as when negative weights were put in
    // the list directly; weights accepted by FromAsset do not lead here.
    return index >= 0 ? index : random.Range(0, GetSize());
}

WheelLuckyData WheelLuckyData::FromAsset(const AssetNode& root) {
    WheelLuckyData table;
    std::vector<AssetNode> segments = root.Array("_WheelLuckyProperties");
    if (segments.empty()) root.Fail("_WheelLuckyProperties", "the wheel has no segment");
    long long sum = 0;
    for (const AssetNode& e : segments) {
        WheelLuckyProperty p;
        p.Id = e.Enum<RewardEnums::RewardId>("Id", WheelIdNames);
        p.Quantity = e.Int("Quantity", 1, 1000000);
        p.Percent = e.Int("Percent", 0, 1000000);
        p.Icon = e.Text("Icon");
        if (p.Icon.empty()) e.Fail("Icon", "every segment needs a picture");
        sum += p.Percent;
        table._WheelLuckyProperties.push_back(p);
    }
    if (sum <= 0) root.Fail("_WheelLuckyProperties", "the weights (Percent) add up to 0: no segment could be drawn");
    return table;
}

}  // namespace pelorin
