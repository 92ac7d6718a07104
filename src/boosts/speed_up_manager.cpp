/*
 * Keeps a stock of speed-up seconds and burns it down while the boost runs. Diamonds and videos
 * both end in AddSpeedUP, which fills the stock up to its cap and announces the boost; the
 * UpdateTime loop takes off a second per pass and announces the end. PlayerData::TotalTimeSpeedUp
 * is the saved stock and _CurrentTime the loop's working copy, so code that changes one must set
 * the other. IsReadyToUse tells the loop that a boost is running.
 */
#include "boosts/speed_up_manager.h"

#include <algorithm>
#include <memory>

#include "board/game_manager.h"
#include "boosts/boost_tally.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/speed_up_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/game_config.h"
#include "core/ids/variables_enums.h"
#include "persistence/player_data.h"
#include "platform/log.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {
constexpr int MaxStock = static_cast<int>(GameConfig::MaxTimeSpeedUp);
}

bool SpeedUpManager::IsEnableSpeedUp() { return PlayerData::TotalTimeSpeedUp > 0; }

// Tested before diamonds are taken or a video is requested, since a full stock has no room for
// more.
bool SpeedUpManager::IsFull() { return PlayerData::TotalTimeSpeedUp >= MaxStock; }

void SpeedUpManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    entry_ = SpeedUpManagerExtension::Entry::Install(
        {.IsEnableSpeedUp = [] { return IsEnableSpeedUp(); }, .EnableHud = [this] { EnableHud(); }});
    panel_ = PanelDirectory::Offer(PanelName, [this] { EnableHud(); });
    // A saved stock is from a boost that was running when the game closed: it goes on at once.
    PlayerData::TotalTimeSpeedUp = std::clamp(PlayerData::TotalTimeSpeedUp, 0, MaxStock);
    if (PlayerData::TotalTimeSpeedUp > 0) {
        IsReadyToUse = true;
        _CurrentTime = PlayerData::TotalTimeSpeedUp;
        // Announces the resumed boost, since no AddSpeedUP call will do it for a stock loaded from
        // the save.
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, true);
    }
    // Must be set before the routine starts, as the loop ends as soon as it finds this false.
    IsUpdate = true;
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->Init();
    UpdateTimeProcess();
    StartRoutine(UpdateTime());
}

void SpeedUpManager::OnDestroy() {
    IsUpdate = false;
    // Keeps what is left of the stock, which Awake picks up the next time.
    PlayerData::SaveTime();
    entry_.Reset();
    panel_.Reset();
    Singleton::OnDestroy();
}

// The end is announced one pass after the stock runs out. From 2, the first pass leaves 1, the
// second leaves 0, and the third clears IsReadyToUse and posts SpeedUp with false. While no boost
// runs, the loop only waits.
Routine SpeedUpManager::UpdateTime() {
    while (IsUpdate) {
        if (IsReadyToUse) {
            if (_CurrentTime != 0) {
                --_CurrentTime;
                // Copied back and saved on every counted second, so little is lost if the game is
                // cut off.
                PlayerData::TotalTimeSpeedUp = _CurrentTime;
                ++BoostTally::speedUpSeconds;
                UpdateTimeProcess();
                PlayerData::SaveTime();
            } else {
                IsReadyToUse = false;
                if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->DisableTimeProcess();
                PlayerData::SaveTime();
                ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, false);
            }
        }
        co_await WaitForSeconds{VariablesEnums::WaitForSeconds};
    }
}

void SpeedUpManager::AddSpeedUP(int quantity) {
    // The sum is held between 0 and the cap: with room for 30 s more, adding 200 adds 30.
    PlayerData::TotalTimeSpeedUp = std::clamp(quantity + PlayerData::TotalTimeSpeedUp, 0, MaxStock);
    UpdateTimeProcess();
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->EnableTimeProcess();
    // Overwrites the loop's copy; without this the next pass would write the old, lower number
    // back over the new stock.
    _CurrentTime = PlayerData::TotalTimeSpeedUp;
    PlayerData::SaveTime();
    IsReadyToUse = true;
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, true);
}

// Both refusals come before the diamonds are taken, so a full stock or too small a balance costs
// nothing. The refresh event is posted last, when balance and stock are both up to date.
void SpeedUpManager::BuySpeedUpDiamonds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsFull()) return;
    if (PlayerData::Diamonds < GameConfig::_DiamondBuySpeedUp) return;
    PlayerData::Diamonds -= GameConfig::_DiamondBuySpeedUp;
    PlayerData::SaveDiamonds();
    OnBuySpeedUpCompleted();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
}

void SpeedUpManager::FreeSpeedUp() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsFull()) return;
    // One grant per request, however often the ad layer reports the video watched.
    auto pending = std::make_shared<bool>(true);
    Ref<SpeedUpManager> self(this);
    AdPlacementManagerExtension::ShowRewardedAd(PlacementFreeSpeedUp, [self, pending] {
        // Reads and clears the flag in one step, so a repeated report stops here. The flag belongs
        // to this request; another press makes its own.
        if (!std::exchange(*pending, false)) return;
        // The stock may have filled up while the video played; AddSpeedUP then holds it at the
        // cap.
        if (SpeedUpManager* manager = self.Get()) manager->OnBuySpeedUpCompleted();
    });
}

void SpeedUpManager::OnBuySpeedUpCompleted() {
    Log::Info("OnBuySpeedUpCompleted");
    AddSpeedUP(GameConfig::TimeSpeedUp);
}

void SpeedUpManager::UpdateTimeProcess() {
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->UpdateTimeProcess();
}

void SpeedUpManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->EnableHub();
    UpdateTimeProcess();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    // Remembers whether the stock was empty on opening, so that DisableHud can tell if a boost was
    // gained while the panel was open.
    IsDisplaySpeedUp = PlayerData::TotalTimeSpeedUp == 0;
}

void SpeedUpManager::DisableHud() {
    UISpeedUpManager* ui = _UiSpeedUpManager.Get();
    if (ui && !ui->IsEnable) return;  // closed already: no second effect
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    if (ui) ui->DisableHub();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    // Opened at 0 and closed with time in stock, the effect plays once; opened with 40 s left, it
    // doesn't play, even if more was added.
    if (IsDisplaySpeedUp && PlayerData::TotalTimeSpeedUp > 0) {
        IsDisplaySpeedUp = false;
        if (SceneObject* fx = PoolExtension::GetPool(PoolEnums::PoolId::FxUIDisplaySpeedUp, false)) {
            fx->GetTransform().SetPosition(Vector3::Zero());
            fx->SetActive(true);
        }
    }
}

// The listeners are kept in the panel, so without one the registration is dropped silently.
void SpeedUpManager::RegisterSpeedUpHub(const UISpeedUpManager::StateListener& listener) {
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->HandleStateSpeedUpHub.push_back(listener);
}

void SpeedUpManager::RegisterSpeedUpTime(const UISpeedUpManager::TimeListener& listener) {
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) ui->HandleStateSpeedUpTime.push_back(listener);
}

// Removes every entry equal to the listener, so one call undoes repeated registrations of it.
void SpeedUpManager::UnRegisterSpeedUpHub(const UISpeedUpManager::StateListener& listener) {
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) std::erase(ui->HandleStateSpeedUpHub, listener);
}

void SpeedUpManager::UnRegisterSpeedUpTime(const UISpeedUpManager::TimeListener& listener) {
    if (UISpeedUpManager* ui = _UiSpeedUpManager.Get()) std::erase(ui->HandleStateSpeedUpTime, listener);
}

}  // namespace pelorin
