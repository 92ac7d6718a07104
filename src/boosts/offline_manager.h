#pragma once
// Offline earnings: when the board starts, the time away is paid at the profit per second of the
// planes flying then, capped at the largest band's hours and cut by the band of the whole hours
// away. The panel offers the amount, doubled for a watched video; closing it pays, once.
#include <memory>

#include "boosts/ui_offline_manager.h"
#include "core/entry/entry_point.h"
#include "core/records/offline_data.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class OfflineManager : public Singleton<OfflineManager>, public IDialog {
public:
    static constexpr const char* PlacementWatchAdsForRevenue = "WatchAdsForRevenue";
    static constexpr int FlyingCoins = 10;

    // Set in the scene.
    Ref<UIOfflineManager> _UiOfflineManager;
    const OfflineData* _OfflineData = nullptr;

    // The amount offered, a scaled number.
    double _RevenueOffline = 0;
    int _RevenueUnit = 0;

    void EnableOfflineProfit(double profitPerSec, int profitUnit);
    void EnableOfflineManager();
    void DisableOfflineManager();
    void WatchAdsForRevenue();
    void OnWatchAdsCompleted();
    void EnableHud() override;
    void DisableHud() override;
    // Pays the amount offered; nothing when it was paid already.
    void UpdateValueEarned();

    // An amount is offered and not yet paid.
    bool HasUnpaidOffer() const { return unpaid_; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Quitting or leaving with the panel open: the single amount, at once, so the time away is
    // not lost when the last-online time is written.
    void PayOnLeaving();

    EntryToken entry_;
    bool unpaid_ = false;
    bool videoPending_ = false;         // the double-reward video was asked for and may pause the app
    std::shared_ptr<bool> offer_;       // true while the current offer is unpaid
};

}  // namespace pelorin
