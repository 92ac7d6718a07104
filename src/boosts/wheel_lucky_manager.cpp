/*
 * Runs a lucky wheel spin from the video to the prize, and refills the spins over time.
 * DoSpinLuckyWheel shows the video, and its completion calls DoSpin, which draws the prize, spends
 * the spin and sets IsBusy. When the wheel stops, OnCompletedRotation plays the reward view, and a
 * tap leads to DoCompletedRotation, which grants the prize and clears IsBusy. Closing the panel or
 * quitting mid-spin goes straight to that grant. The spins held and the start of the refill period
 * live in PlayerData, and RefreshTime turns the time passed into spins.
 */
#include "boosts/wheel_lucky_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "board/diamond_grant.h"
#include "board/game_manager.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "boosts/reward_tally.h"
#include "boosts/speed_up_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/game_action_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/entry/wheel_lucky_manager_extension.h"
#include "core/game_config.h"
#include "core/ids/variables_enums.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {
constexpr int kMost = GameConfig::MaxNumberTurnForSpin;
constexpr int kPeriod = GameConfig::NextTimeWaitingForSpin;
}  // namespace

float WheelLuckyManager::StopAngle(int index, int parts, int turns) {
    // With index 2, 8 parts and 5 turns the step is 45, so the angle is 22.5 + 90 + 1800 = 1912.5.
    // Zero parts give a step of 0 instead of a division by zero, leaving just the whole turns.
    const int step = parts > 0 ? 360 / parts : 0;
    return static_cast<float>(step) * 0.5f + static_cast<float>(index * step) + static_cast<float>(turns) * 360.0f;
}

void WheelLuckyManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    entry_ = WheelLuckyManagerExtension::Entry::Install({.EnableWheelLuckyManager = [this] { EnableWheelLuckyManager(); }});
    panel_ = PanelDirectory::Offer(PanelName, [this] { EnableWheelLuckyManager(); });
    // A saved count outside 0 to kMost is pulled into range before a spin or a refill relies on
    // it.
    PlayerData::_LastNumberTurnSpin = std::clamp(PlayerData::_LastNumberTurnSpin, 0, kMost);
}

void WheelLuckyManager::Start() {
    // Set before the routine starts, because UpdateTime's loop ends as soon as it finds this
    // false.
    IsUpdate = true;
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) {
        // The panel needs the same number of parts that StopAngle is given, and needs it before
        // the pictures are set up; otherwise the wheel would stop beside the drawn segment.
        ui->_Parts = _MaxPartItem;
        if (_WheelLuckyData) ui->InitIcons(*_WheelLuckyData);
    }
    StartRoutine(UpdateTime());
}

void WheelLuckyManager::OnDestroy() {
    IsUpdate = false;
    entry_.Reset();
    panel_.Reset();
    Singleton::OnDestroy();
}

void WheelLuckyManager::OnApplicationPause(bool paused) {
    // The countdown is only decremented by a routine, so on return the wait is worked out afresh
    // from the saved start time.
    if (!paused) RefreshTime();
}

void WheelLuckyManager::OnApplicationQuit() {
    // The spin is spent and saved; its prize must not be lost with the process.
    if (IsBusy) DoCompletedRotation();
}

void WheelLuckyManager::EnableWheelLuckyManager() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    EnableHud();
}

void WheelLuckyManager::DisableWheelLuckyManager() {
    // The player cannot close the wheel during a spin. DisableHud has no such refusal: it finishes
    // the spin first.
    if (IsBusy) return;
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    DisableHud();
}

void WheelLuckyManager::EnableHud() {
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    // UpdateTime does not count while the panel is closed, so the spins and the wait are brought
    // up to date on opening.
    RefreshTime();
    IsEnable = true;
}

void WheelLuckyManager::DisableHud() {
    // Another dialog may close the wheel mid-spin: the prize is the player's first, so the wheel
    // is never left busy with nobody to finish the spin.
    if (IsBusy) DoCompletedRotation();
    UIWheelLucky* ui = _UiWheelLucky.Get();
    // Read before Close changes it. A wheel that was already hidden must not give touch back to
    // the board, which another dialog may be holding.
    bool shown = ui ? ui->IsShown() : IsEnable;
    if (ui) ui->Close();
    if (shown) {
        if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
        UIGameManagerExtension::EnableHubLevel();
    }
    IsEnable = false;
}

void WheelLuckyManager::RefreshTime() {
    DateTime started = Helper::ParseUtcTimeString(PlayerData::_LastTimeSpinLucky);
    double since = Helper::GetUtcTime().SecondsSince(started);
    // A start ahead of the clock (the clock was set back) becomes now, so the next spin is never
    // further away than one period.
    if (since < 0) {
        PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeSpinLucky();
        since = 0;
    }
    // More than kMost periods cannot add more than a full wheel, so the time is capped there; this
    // also keeps the conversion to int small after a very long absence.
    double elapsed = std::min(since, double(kMost * kPeriod));
    // Whole periods only: with a 600 s period, 1300 s gives (1300 - 100) / 600 = 2 spins.
    int refilled = static_cast<int>(elapsed - std::fmod(elapsed, kPeriod)) / kPeriod;
    PlayerData::_LastNumberTurnSpin = std::clamp(PlayerData::_LastNumberTurnSpin + refilled, 0, kMost);
    PlayerData::SaveNumberTurnSpin();
    double remaining = kPeriod - elapsed;
    // A full wheel waits for nothing. Its start time is left as it is, since DoSpin sets a new one
    // when the first spin is taken.
    if (PlayerData::_LastNumberTurnSpin == kMost) remaining = 0;
    // At least one period has passed and the wheel is still not full. The start must move to now,
    // or the next call would add the same spins again. Example: 1 spin held and 700 s passed gives
    // 2 spins, and a new wait of 600 s.
    if (remaining <= 0 && PlayerData::_LastNumberTurnSpin < kMost) {
        PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeSpinLucky();
        remaining = kPeriod;
    }
    _TimeForWaiting = static_cast<int>(remaining);
    // False only for a full wheel. The second test matters when less than a second remains: 0.4 s
    // truncates to 0, yet the countdown must go on so that UpdateTime calls RefreshTime for the
    // spin.
    _IsReadyUpdate = _TimeForWaiting > 0 || PlayerData::_LastNumberTurnSpin < kMost;
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) {
        ui->RefreshTimeSpin(_IsReadyUpdate);
        ui->UpdateTimeNextSpin(Helper::ConvertToTime(_TimeForWaiting));
        ui->RefreshUINumberSpin(PlayerData::_LastNumberTurnSpin, kMost);
    }
}

Routine WheelLuckyManager::UpdateTime() {
    while (IsUpdate) {
        if (_IsReadyUpdate && IsEnable) {
            if (_TimeForWaiting <= 0) {
                _IsReadyUpdate = false;
                _TimeForWaiting = 0;
                // The ticks only approximate the time, so at zero the real clock decides:
                // RefreshTime adds the spin, or sets the wait that is still left, and switches the
                // countdown on again if the wheel is not full.
                RefreshTime();
            } else {
                --_TimeForWaiting;
            }
            if (UIWheelLucky* ui = _UiWheelLucky.Get()) ui->UpdateTimeNextSpin(Helper::ConvertToTime(_TimeForWaiting));
        }
        co_await WaitForSeconds{VariablesEnums::WaitForSeconds};
    }
}

void WheelLuckyManager::DoSpinLuckyWheel() {
    if (IsBusy) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // Checked before the video, so nobody watches one without a spin to use; DoSpin checks again
    // because the count may differ when the video ends.
    if (PlayerData::_LastNumberTurnSpin <= 0) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertWheelLuckTimes();
        return;
    }
    // One spin per video: a completion reported again spins nothing.
    auto pending = std::make_shared<bool>(true);
    Ref<WheelLuckyManager> self(this);
    // The callback may outlive this manager, so it holds a Ref and tests it instead of using a
    // bare pointer. The flag is shared, so copies of the callback still spin once between them.
    AdPlacementManagerExtension::ShowRewardedAd(PlacementDoSpinLuckyWheel, [self, pending] {
        if (!std::exchange(*pending, false)) return;
        if (WheelLuckyManager* manager = self.Get()) manager->DoSpin();
    });
}

void WheelLuckyManager::DoSpin() {
    // A late video after another spin began, or with no spin left, neither spends nor turns.
    if (IsBusy || PlayerData::_LastNumberTurnSpin <= 0 || !_WheelLuckyData || _WheelLuckyData->GetSize() == 0) return;
    // The prize is settled here, before the wheel turns; the turning only shows it. Index and id
    // are kept for the grant, which may come before the wheel stops.
    _RewardIndex = _WheelLuckyData->GetRandomIndex(GetObject().GetEngine().GetServices().random);
    _RewardId = _WheelLuckyData->_WheelLuckyProperties[_RewardIndex].Id;
    if (UIWheelLucky* ui = _UiWheelLucky.Get())
        ui->SetRotation(StopAngle(_RewardIndex, _MaxPartItem, _MaxRoundRotation), _SpeedRotation);
    // Has to run before the decrement. Only a spin taken from a full wheel starts a period; going
    // from 2 to 1 keeps the one already running, or each spin would push the next refill further
    // away.
    if (PlayerData::_LastNumberTurnSpin == kMost) {
        PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeSpinLucky();
    }
    --PlayerData::_LastNumberTurnSpin;
    PlayerData::SaveNumberTurnSpin();
    IsBusy = true;
    IsReadyToGetReward = false;
    ++RewardTally::spins;
    RefreshTime();
    // Without a wheel to turn, the wheel has stopped already.
    if (!_UiWheelLucky.Get()) OnCompletedRotation();
}

void WheelLuckyManager::OnCompletedRotation() {
    // The prize may have been granted while the wheel still turned; a stop reported after that
    // must not open the reward view.
    if (!IsBusy) return;
    IsReadyToGetReward = false;
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) {
        std::string amount;
        if (ApplicationManager* app = ApplicationManager::InstanceAwake())
            amount = app->AppendFromUnit(_WheelLuckyData->GetQuantity(_RewardIndex), 0);
        ui->EnableAnimationReward(_WheelLuckyData->GetIcon(_RewardIndex), amount);
        // An earlier run left going could set IsReadyToGetReward in the middle of this one.
        StopRoutine(reward_);
        reward_ = StartRoutine(AnimateReward());
    } else {
        IsReadyToGetReward = true;
    }
}

Routine WheelLuckyManager::AnimateReward() {
    UIWheelLucky* ui = _UiWheelLucky.Get();
    Image* back = ui ? ui->_PanelImageReward.Get() : nullptr;
    Image* sprite = ui ? ui->_SpriteReward.Get() : nullptr;
    SceneObject* fx = ui ? ui->_FxTransformReward.Get() : nullptr;
    SceneObject* tap = ui ? ui->_TransformTapCloseReward.Get() : nullptr;
    // Running tweens are finished first, so the alpha read below is the panel's resting value and
    // not one caught halfway through a fade.
    if (back) Tween::Complete(back);
    if (sprite) Tween::Complete(sprite->GetObject().GetTransform());
    if (fx) Tween::Complete(fx->GetTransform());
    if (tap) Tween::Complete(tap->GetTransform());
    float alpha = back ? back->color.a : 1;
    Vector3 fxScale = fx ? fx->GetTransform().LocalScale() : Vector3::One();
    if (back) back->color.a = 0;
    if (sprite) sprite->GetObject().GetTransform().SetLocalScale(Vector3::Zero());
    if (tap) tap->GetTransform().SetLocalScale(Vector3::Zero());
    if (fx) fx->GetTransform().SetLocalScale(Vector3::Zero());
    if (back) Tween::Fade(*back, [back] { return back->color; }, [back](Color c) { back->color = c; }, alpha, 0.35f);
    co_await WaitForSeconds{0.35f};
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::LuckyRewardAppear);
    if (sprite) Tween::Scale(sprite->GetObject().GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
    if (fx) Tween::Scale(fx->GetTransform(), fxScale, 0.2f).SetEase(Ease::OutBack);
    co_await WaitForSeconds{1.0f};
    if (tap) Tween::Scale(tap->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
    co_await WaitForSeconds{0.2f};
    // Reached 0.35 + 1.0 + 0.2 = 1.55 s after the view opens; until then TapToGetReward ignores
    // taps.
    IsReadyToGetReward = true;
}

void WheelLuckyManager::TapToGetReward() {
    if (!IsReadyToGetReward) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DoCompletedRotation();
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) ui->CloseReward();
}

// The single place where a prize is granted, reached by the tap, by DisableHud and by quitting.
// The IsBusy test lets only the first of them through for each spin.
void WheelLuckyManager::DoCompletedRotation() {
    if (!IsBusy) return;  // granted already
    IsReadyToGetReward = false;
    // AnimateReward must not go on to set IsReadyToGetReward after the prize has been granted.
    StopRoutine(reward_);
    if (UIWheelLucky* ui = _UiWheelLucky.Get()) ui->StopRotation();
    const int q = _WheelLuckyData ? _WheelLuckyData->GetQuantity(_RewardIndex) : 0;
    switch (_RewardId) {
        case RewardEnums::RewardId::X5RewardCoins: OnGetX5RewardCoins(q); break;
        case RewardEnums::RewardId::Diamonds: OnGetDiamonds(q); break;
        case RewardEnums::RewardId::SpeedUp: OnGetSpeedUp(q); break;
        case RewardEnums::RewardId::Box:
            if (!OnGetBox(q)) {
                // No room for the boxes: the spin comes back for later instead of the prize vanishing.
                if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoMorePark();
                // A refill may have filled the wheel since the spin was taken, so the returned
                // spin is capped at kMost.
                PlayerData::_LastNumberTurnSpin = std::min(kMost, PlayerData::_LastNumberTurnSpin + 1);
                PlayerData::SaveNumberTurnSpin();
                // Takes back the count DoSpin added, since this spin gave nothing.
                --RewardTally::spins;
            }
            break;
        default: break;
    }
    // Runs for a returned spin too; otherwise IsBusy would stay set and block further spins.
    OnGetRewardCompleted();
}

void WheelLuckyManager::OnGetX5RewardCoins(int q) { GameActionManagerExtension::SetMultiRewardCoins(q); }

void WheelLuckyManager::OnGetDiamonds(int q) { GrantDiamonds(this, q); }

void WheelLuckyManager::OnGetSpeedUp(int q) {
    if (SpeedUpManager* speedUp = SpeedUpManager::InstanceAwake()) speedUp->AddSpeedUP(q);
}

bool WheelLuckyManager::OnGetBox(int q) {
    GameManager* board = GameManager::InstanceAwake();
    if (!board) return true;
    // All or nothing: 3 boxes with 2 free places put down none, so a returned spin never comes on
    // top of part of its prize.
    if (static_cast<int>(board->_FreeIndexXColumn.size()) < q) return false;
    for (int i = 0; i < q; ++i) board->SetRandomReward();
    return true;
}

void WheelLuckyManager::OnGetRewardCompleted() {
    IsBusy = false;
    // Redraws the spins and the wait, which a returned spin may have changed.
    RefreshTime();
}

}  // namespace pelorin
