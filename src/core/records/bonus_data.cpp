/*
 * Reads the prize table and draws from it by weight. FromAsset refuses a table without entries or
 * without a positive weight; GetRandomBonus sums the weights, draws a number below the sum and
 * lets IndexForDraw turn it into an entry. GetQuantity and GetIcon look up the details of a given
 * kind.
 */
#include "core/records/bonus_data.h"

#include "platform/random.h"

namespace pelorin {

// With weights 50, 30 and 20, a draw of 60 passes the total 50 and stops at 80, which gives index
// 1.
int BonusData::IndexForDraw(int a) const {
    int running = 0;
    for (std::size_t i = 0; i < _BonusProperties.size(); ++i) {
        running += _BonusProperties[i].Percents;
        if (running >= a) return static_cast<int>(i);
    }
    return -1;
}

BonusEnums::BonusId BonusData::GetRandomBonus(Random& random) const {
    if (_BonusProperties.empty()) return BonusEnums::BonusId::None;
    int sum = 0;
    for (const auto& p : _BonusProperties) sum += p.Percents;
    int index = IndexForDraw(sum > 0 ? random.Range(0, sum) : 0);
    // An index of -1 must not reach the subscript below.
    if (index < 0) index = random.Range(0, static_cast<int>(_BonusProperties.size()));
    return _BonusProperties[index].BonusId;
}

int BonusData::GetQuantity(BonusEnums::BonusId id, Random& random) const {
    if (_BonusProperties.empty()) return 0;
    for (const auto& p : _BonusProperties)
        if (p.BonusId == id) return p.quantity;
    // This fallback ignores the weights and picks among all entries alike.
    return _BonusProperties[random.Range(0, static_cast<int>(_BonusProperties.size()))].quantity;
}

const std::string& BonusData::GetIcon(BonusEnums::BonusId id) const {
    static const std::string none;
    for (const auto& p : _BonusProperties)
        if (p.BonusId == id) return p.Icon;
    return none;
}

BonusData BonusData::FromAsset(const AssetNode& root) {
    BonusData table;
    std::vector<AssetNode> entries = root.Array("_BonusProperties");
    if (entries.empty()) root.Fail("_BonusProperties", "there is no prize");
    // 64 bits wide, so that many weights of up to 1000000 cannot overflow the sum.
    long long sum = 0;
    for (const AssetNode& e : entries) {
        BonusProperty p;
        p.BonusId = e.Enum<BonusEnums::BonusId>("BonusId", BonusIdNames);
        p.quantity = e.Int("quantity", 1, 1000000);
        p.Icon = e.Text("Icon");
        if (p.Icon.empty()) e.Fail("Icon", "every prize needs a picture");
        p.Percents = e.Int("Percents", 0, 1000000);
        sum += p.Percents;
        table._BonusProperties.push_back(p);
    }
    if (sum <= 0) root.Fail("_BonusProperties", "the weights (Percents) add up to 0: no prize could be drawn");
    return table;
}

}  // namespace pelorin
