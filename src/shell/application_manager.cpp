/*
 * Applies the start-up settings, keeps track of the open dialog and turns scaled amounts into
 * text. Awake derives the level limits from the data tables and starts a slow memory routine that
 * runs until OnDestroy clears its flag. The text functions share one builder, which each of them
 * clears first, and the two balance texts are cached along with the value and unit they were built
 * from. Data tables may be absent, in which case fixed fallbacks are used.
 */
#include "shell/application_manager.h"

#include "platform/sdk/sdk_stage.h"

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/contains.h"
#include "core/game_config.h"
#include "core/entry/message_manager_extension.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

namespace {

// The coin cache's tolerance is the single-precision 0.001, widened.
constexpr double kCoinsTextTolerance = static_cast<double>(0.001f);
constexpr double kCleanUpPeriod = 60;

}  // namespace

void ApplicationManager::Awake() {
    Singleton::Awake();
    // Must come before StartRoutine: it sets _IsUpdate, and the clean-up loop ends as soon as it
    // finds that flag false.
    InitConfig();
    LoadLevelParameter();
    StartRoutine(CleanUpMemory());
}

void ApplicationManager::OnDestroy() {
    _IsUpdate = false;
    Singleton::OnDestroy();
}

void ApplicationManager::InitConfig() {
    GameConfig::_DiamondBuySpeedUp = 3;
    GameConfig::_MaxLevel = _LevelData ? _LevelData->GetMaxLevel() : 0;
    GameConfig::_MaxLevelItem = _ItemNodeGroupData ? _ItemNodeGroupData->GetMaxLevel() : 0;
    Application& app = *Engine::Current().GetServices().application;
    app.SetTargetFrameRate(60);
    app.SetMultiTouchEnabled(false);
    _IsUpdate = true;
}

void ApplicationManager::LoadLevelParameter() {
    // Reads the level at the moment of the call, so a later change of level needs another call.
    // Without a level table the result is -1.
    Contains::ExpNeedReach = _LevelData ? _LevelData->GetExpWithLevel(PlayerData::Level) : -1;
}

// Leaving the game: the phone may end the process without another word.
void ApplicationManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    PlayerData::_LastTimeOnline = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeOnline();
    PlayerData::SaveExactBalances();
}

void ApplicationManager::OnApplicationQuit() { PlayerData::SaveExactBalances(); }

void ApplicationManager::SetDialog(IDialog* iDialog) {
    // The old panel is closed before the new state is written. If its DisableHud calls
    // UnSetDialog, that clears IsDialogEnable and the stage's open state, and the lines below set
    // both again for the new dialog.
    if (IDialog* open = CurrentDialog()) open->DisableHud();
    IsDialogEnable = true;
    _IDialog = iDialog;
    if (SdkStage* stage = SdkStage::Find()) stage->SetPanelOpen(true);
    // IDialog is no engine type, so the cast looks for an engine object behind it. If there is
    // one, its life token later shows whether it was destroyed; any other dialog is not tracked
    // and has to stay alive while it is registered.
    const auto* object = dynamic_cast<const Object*>(iDialog);
    dialogTracked_ = object != nullptr;
    dialogLife_ = object ? object->LifeToken() : std::weak_ptr<const void>();
}

void ApplicationManager::UnSetDialog(IDialog* dialog) {
    if (dialog == _IDialog) {
        _IDialog = nullptr;
        dialogTracked_ = false;
        dialogLife_.reset();
    }
    IsDialogEnable = false;
    if (SdkStage* stage = SdkStage::Find()) stage->SetPanelOpen(false);
}

IDialog* ApplicationManager::CurrentDialog() const {
    // The life check comes before the pointer is handed out. dialogTracked_ is needed because the
    // empty token of an untracked dialog also reports itself as expired.
    if (!_IDialog || (dialogTracked_ && dialogLife_.expired())) return nullptr;
    return _IDialog;
}

void ApplicationManager::AlertNoAdsAvailable() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_ads);
}

void ApplicationManager::AlertNoDiamond() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_diamonds);
}

void ApplicationManager::AlertNoMorePark() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_park);
}

void ApplicationManager::AlertWheelLuckTimes() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_wheel_lucky_times);
}

const std::string& ApplicationManager::GetIconReward(RewardEnums::RewardId id) const {
    // The function returns a reference, so the fallback must be a string that outlives the call.
    static const std::string none;
    return _RewardIcon ? _RewardIcon->GetIcon(id) : none;
}

int ApplicationManager::GetRandomItemReward() const {
    return _RandomReward ? _RandomReward->GetRandomItemLevel(PlayerData::Level) : 1;
}

int ApplicationManager::GetRandomItemTouchBox() const {
    return _RandomTouchBox ? _RandomTouchBox->GetRandomItemLevel(PlayerData::Level) : 1;
}

const std::string& ApplicationManager::Suffix(int unit) const {
    static const std::string none;
    // Units count from 1 and the table from 0: unit 1 reads entry 0, unit 3 reads entry 2. Unit 0
    // is the plain amount without a suffix.
    if (unit <= 0 || !_Unit) return none;
    return _Unit->GetExtensionWithIndex(unit - 1);
}

std::string ApplicationManager::AppendFromUnit(int value, int unit) {
    builder_.Clear().Append(value).Append(Suffix(unit));
    return builder_.ToString();
}

std::string ApplicationManager::AppendFromUnit(float value, int unit) {
    builder_.Clear().Append(value).Append(Suffix(unit));
    return builder_.ToString();
}

std::string ApplicationManager::AppendFromUnit(double value, int unit, bool _needFloat) {
    Build(value, unit, _needFloat);
    return builder_.ToString();
}

void ApplicationManager::Build(double value, int unit, bool _needFloat) {
    builder_.Clear();
    if (unit != 0 && _needFloat)
        builder_.AppendFixed(value, 3);
    else
        builder_.Append(value);
    builder_.Append(Suffix(unit));
}

const std::string& ApplicationManager::GetPlayerCoinsText(double value, int unit) {
    // The comparison is with the value last built, not last asked for, so small steps add up.
    // After a build at 1.0, calls with 1.0004 and 1.0008 return the cached text, and 1.0012
    // rebuilds it.
    if (unit == _CoinsUnit && std::fabs(value - _CoinsUpdate) < kCoinsTextTolerance) return _CoinsText;
    Build(value, unit, true);
    // Copied out because the next text reuses the builder. Callers get a reference to this cache,
    // so its content changes with a later rebuild.
    _CoinsText.assign(builder_.View());
    _CoinsUpdate = value;
    _CoinsUnit = unit;
    return _CoinsText;
}

const std::string& ApplicationManager::GetPlayerCocaText(double value, int unit) {
    if (unit == _CocaUnit && std::trunc(value) == std::trunc(_CocaUpdate)) return _CocaText;
    Build(value, unit, false);
    _CocaText.assign(builder_.View());
    _CocaUpdate = value;
    _CocaUnit = unit;
    return _CocaText;
}

// The engine frees destroyed objects at the end of every frame and keeps no asset cache, so what
// is left to do is to hand the freed heap pages back to the system.
Routine ApplicationManager::CleanUpMemory() {
    while (_IsUpdate) {
        // The wait comes first, so the first trim happens a full period after the start. Where
        // glibc is not used, the loop only waits.
        co_await WaitForSeconds{kCleanUpPeriod};
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
}

}  // namespace pelorin
