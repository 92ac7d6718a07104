#pragma once
// The bonus object over the board: it shows 120 s after the last bonus was collected; a tap on it
// opens a panel offering one prize for a video. Collecting hides it for the next 120 s.
#include <memory>

#include "boosts/ui_bonus_manager.h"
#include "core/action_event_dispatcher.h"
#include "core/entry/entry_point.h"
#include "core/ids/bonus_enums.h"
#include "core/records/bonus_data.h"
#include "core/singleton.h"
#include "platform/routine.h"
#include "shell/i_dialog.h"

namespace pelorin {

class BonusManager : public Singleton<BonusManager>, public IDialog {
public:
    static constexpr const char* PanelName = "bonus";
    static constexpr const char* PlacementBonusWatchAdsForReward = "BonusWatchAdsForReward";

    // Set in the scene.
    Ref<UIBonusManager> _UiBonusManager;
    const BonusData* _BonusData = nullptr;
    Ref<SceneObject> _TransformBonus;
    float _WidthBonusCar = 1.0f;
    float _HeightBonusCar = 1.0f;

    BonusEnums::BonusId _BonusId = BonusEnums::BonusId::None;
    bool IsEnableBonusReward = false;
    bool IsEnable = false;
    bool IsReady = true;
    Vector3 position_bonus{};

    // Seconds until the object shows, from the saved moment of the last collection; a moment
    // ahead of the clock counts as now, so it is never more than 120.
    static double SecondsToWait();

    void RefreshAppearBonusReward();
    void PostPositionBonusReward(Vector3 position);
    void EnableBonusManager();
    void DisableBonusManager();
    void EnableHud() override;
    void DisableHud() override;
    void RandomBonus();
    void WatchAdsForReward();
    void OnWatchAdsCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine AppearBonus();
    void OnGetX5RewardCoins(int q);
    void OnGetBox(int q);
    void OnGetDiamonds(int q);
    int Quantity();

    EntryToken panel_;
    RoutineHandle _HandleAppearBonus;
    EventCallback HandleStateInteractUI;
    bool hasRoutine_ = false;
    std::shared_ptr<bool> offer_;  // true while the shown bonus is not collected
};

}  // namespace pelorin
