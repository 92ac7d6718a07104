#pragma once
// Coins earned by flying planes: the profit per second of everything on the track (raw, and
// after the earning multipliers), and the payment of every finished lap.
#include <any>
#include <string>
#include <vector>

#include "board/i_earning_profit.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"

namespace pelorin {

class ItemNodeData;

class EarningManager : public Singleton<EarningManager>, public IEarningProfit {
public:
    float percentPlus = 0;  // equipment earning bonus as a fraction
    std::vector<const ItemNodeData*> _DataInMining;  // one per flying plane, in registration order
    double _ProfitPerSec = 0;
    int _ProfitUnit = 0;
    double _RealProfitPerSec = 0;
    int _RealProfitUnit = 0;
    EventCallback HandleUpdateEarningCoins;

    // The profit per second after the multipliers.
    double ProfitPerSec() const override { return _RealProfitPerSec; }
    int ProfitUnit() const override { return _RealProfitUnit; }

    void RegisterData(const ItemNodeData* data);
    // Removes the first listed plane of the same level, if any.
    void UnRegisterData(const ItemNodeData* data);
    // raw x (1 + equipment) x (1 + timed coin bonus + timed flight bonus), normalised; the bonus
    // values are extra fractions, so one bonus alone pays exactly its shown multiplier.
    void GetRealEarning(double& value, int& unit) const;
    void UpdateEarning(double rawCoins, int unit);
    void SetCoins(double quantity, int unit);
    std::string GetProfitPerSec();
    void OnUpdateEarningCoins(const std::any& obj);
    // One finished lap of a plane of this level.
    void PayLap(const ItemNodeData& data);

    void Awake() override;

private:
    void RefreshRealProfit();
};

}  // namespace pelorin
