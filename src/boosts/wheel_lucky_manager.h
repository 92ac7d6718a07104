#pragma once
// The lucky wheel: up to three spins, one coming back every 600 s; a spin is paid by a video,
// draws a segment by weight, turns the wheel onto it and grants its prize on a tap once the
// reward view has shown it.
#include <memory>

#include "boosts/ui_wheel_lucky.h"
#include "core/entry/entry_point.h"
#include "core/ids/reward_enums.h"
#include "core/records/wheel_lucky_data.h"
#include "core/singleton.h"
#include "platform/routine.h"
#include "shell/i_dialog.h"

namespace pelorin {

class WheelLuckyManager : public Singleton<WheelLuckyManager>, public IDialog {
public:
    static constexpr const char* PanelName = "wheel";
    static constexpr const char* PlacementDoSpinLuckyWheel = "DoSpinLuckyWheel";

    // Set in the scene.
    Ref<UIWheelLucky> _UiWheelLucky;
    const WheelLuckyData* _WheelLuckyData = nullptr;
    float _SpeedRotation = 12;  // degrees per frame
    int _MaxRoundRotation = 5;  // whole turns before the stop
    int _MaxPartItem = 8;       // segments drawn on the wheel

    bool IsReadyToGetReward = false;
    bool IsBusy = false;  // from the video's reward until the prize is granted
    bool IsUpdate = false;
    bool IsEnable = false;
    bool _IsReadyUpdate = false;
    RewardEnums::RewardId _RewardId = RewardEnums::RewardId::X5RewardCoins;
    int _RewardIndex = -1;  // the drawn segment
    int _TimeForWaiting = 0;

    // The stop angle for a segment: half a step, the segments before it and the whole turns
    // (the step is 360 / parts in whole degrees).
    static float StopAngle(int index, int parts, int turns);

    void EnableWheelLuckyManager();
    void DisableWheelLuckyManager();
    void EnableHud() override;
    void DisableHud() override;
    void DoSpinLuckyWheel();
    void DoSpin();
    void RefreshTime();
    void OnCompletedRotation();
    void TapToGetReward();
    void DoCompletedRotation();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnGetX5RewardCoins(int q);
    void OnGetDiamonds(int q);
    void OnGetSpeedUp(int q);
    // False when the board has no room for them: the spin comes back instead.
    bool OnGetBox(int q);
    void OnGetRewardCompleted();
    Routine UpdateTime();
    Routine AnimateReward();

    EntryToken entry_;
    EntryToken panel_;
    RoutineHandle reward_;
};

}  // namespace pelorin
