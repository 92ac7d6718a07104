#pragma once
// The speed-up boost: a saved stock of seconds (150 per grant, at most 480) that makes every
// flying plane 4.5 times faster while it lasts. It owns the stock and its one-second countdown,
// opens its panel as a dialog, and announces the start and the end of the boost on the bus.
#include "boosts/ui_speed_up_manager.h"
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class SpeedUpManager : public Singleton<SpeedUpManager>, public IDialog {
public:
    static constexpr const char* PlacementFreeSpeedUp = "FreeSpeedUp";
    static constexpr const char* PanelName = "speedup";

    Ref<UISpeedUpManager> _UiSpeedUpManager;  // set in the scene
    bool IsReadyToUse = false;      // the boost runs and the countdown spends the stock
    bool IsUpdate = false;          // the countdown keeps running
    bool IsDisplaySpeedUp = false;  // the panel was opened with no boost running
    int _CurrentTime = 0;           // seconds left, mirrored into the saved stock

    static bool IsEnableSpeedUp();
    // True when the stock is at its cap: neither offer then takes diamonds or shows a video.
    static bool IsFull();

    void AddSpeedUP(int quantity);
    void FreeSpeedUp();
    void BuySpeedUpDiamonds();
    void OnBuySpeedUpCompleted();

    void EnableHud() override;
    void DisableHud() override;

    void RegisterSpeedUpHub(const UISpeedUpManager::StateListener& listener);
    void RegisterSpeedUpTime(const UISpeedUpManager::TimeListener& listener);
    void UnRegisterSpeedUpHub(const UISpeedUpManager::StateListener& listener);
    void UnRegisterSpeedUpTime(const UISpeedUpManager::TimeListener& listener);

    void Awake() override;
    void OnDestroy() override;

private:
    Routine UpdateTime();
    void UpdateTimeProcess();

    EntryToken entry_;
    EntryToken panel_;
};

}  // namespace pelorin
