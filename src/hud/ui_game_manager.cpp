/*
 * Keeps the HUD's figures in step with PlayerData and turns taps on its buttons into actions.
 * Start fills the texts and registers for refresh events; each event only says that something
 * changed, and the handlers read the values from PlayerData again. A countdown driven by the
 * TimeManager fills the reward bar, and GetReward shortens it tap by tap until a tap drops a box
 * on the board. The panel buttons go through PressPanelButton, which obeys the interaction lock
 * that the tutorial posts.
 */
#include "hud/ui_game_manager.h"

#include <algorithm>

#include "core/entry/speed_up_manager_extension.h"
#include "core/entry/wheel_lucky_manager_extension.h"
#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/time_manager.h"
#include "core/entry/coca_manager_extension.h"
#include "core/entry/diamond_manager_extension.h"
#include "core/entry/shop_manager_extension.h"
#include "flight/earning_manager.h"
#include "hud/hub_position.h"
#include "hud/text_format.h"
#include "persistence/tutorial_manager_extension.h"
#include "localization/application_language.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/entry/ui_mission_manager_extension.h"
#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "pools_audio/sound_manager_extension.h"
#include "core/entry/setting_manager_extension.h"

namespace pelorin {

namespace {
using ActionID = ActionEnums::ActionID;

// Calls SetActive only on a real change, and skips an object that is not set.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
}  // namespace

void UIGameManager::Awake() {
    Singleton::Awake();
    // Only the registered instance installs the hooks, so a duplicate does not take over the entry
    // point.
    if (Instance.Get() == this)
        hubEntry_ = UIGameManagerExtension::Entry::Install(
            {.EnableHubCoins = [this] { EnableHubCoins(); }, .EnableHubLevel = [this] { EnableHubLevel(); }});
}

void UIGameManager::Start() {
    // The countdown starts full, so the first box has to be waited for or tapped out like the
    // later ones.
    _CurrentProcessTimeGetReward = MaxTimeGetReward;
    _MaxTimeGetReward = MaxTimeGetReward;
    _IsInteractReady = true;
    _IsReady = true;
    // The callbacks are kept in members because OnDestroy has to hand the same ones back to
    // unregister them.
    HandleOnUpdateTime = Callback<>::Bind<&UIGameManager::OnUpdateTime>(this);
    if (TimeManager* clock = TimeManager::InstanceAwake()) clock->RegisterTimeUpdate(HandleOnUpdateTime);
    UpdateTextCoins(false);
    UpdateTextDiamonds(false);
    UpdateTextCoca(false);
    UpdateTextLevel();
    UpdateTextExp();
    EnableHubLevel();
    HandleOnRefreshCoins = EventCallback::Bind<&UIGameManager::OnRefreshCoins>(this);
    HandleOnRefreshCoca = EventCallback::Bind<&UIGameManager::OnRefreshCoca>(this);
    HandleOnRefreshDiamonds = EventCallback::Bind<&UIGameManager::OnRefreshDiamonds>(this);
    HandleStateInteractUi = EventCallback::Bind<&UIGameManager::OnStateInteractUi>(this);
    HandleStateRefreshLanguage = EventCallback::Bind<&UIGameManager::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionID::RefreshUICoins, HandleOnRefreshCoins);
    ActionManagerExtension::RegisterActionEvent(this, ActionID::RefreshUICoca, HandleOnRefreshCoca);
    ActionManagerExtension::RegisterActionEvent(this, ActionID::RefreshUIDiamonds, HandleOnRefreshDiamonds);
    ActionManagerExtension::RegisterActionEvent(this, ActionID::SetStateInteractUI, HandleStateInteractUi);
    ActionManagerExtension::RegisterActionEvent(this, ActionID::RefreshLanguage, HandleStateRefreshLanguage);
    // Called directly with an empty parameter to fill the translated captions, which would
    // otherwise wait for the first language change.
    OnRefreshLanguage({});
}

void UIGameManager::OnDestroy() {
    if (TimeManager* clock = TimeManager::InstanceAwake()) clock->UnregisterTimeUpdate(HandleOnUpdateTime);
    ActionManagerExtension::RemoveActionEvent(this, ActionID::RefreshUICoins, HandleOnRefreshCoins);
    ActionManagerExtension::RemoveActionEvent(this, ActionID::RefreshUICoca, HandleOnRefreshCoca);
    ActionManagerExtension::RemoveActionEvent(this, ActionID::RefreshUIDiamonds, HandleOnRefreshDiamonds);
    ActionManagerExtension::RemoveActionEvent(this, ActionID::SetStateInteractUI, HandleStateInteractUi);
    ActionManagerExtension::RemoveActionEvent(this, ActionID::RefreshLanguage, HandleStateRefreshLanguage);
    Singleton::OnDestroy();
}

void UIGameManager::UpdateTextCoins(bool) {
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    if (!app) return;
    const std::string& coins = app->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit);
    if (WorldText* text = _TextCoins.Get()) text->text = coins;
    // The hub's copy is written only while it is shown; EnableHubCoins fills it when it appears,
    // so it never shows an old amount.
    if (_IsEnableHubCoins)
        if (Text* hub = _TextCoinsHub.Get()) hub->text = coins;
}

void UIGameManager::UpdateTextDiamonds(bool) {
    if (Text* text = _TextDiamonds.Get()) text->text = std::to_string(PlayerData::Diamonds);
}

void UIGameManager::UpdateTextCoca(bool) {
    Text* text = _TextCoca.Get();
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    if (text && app) text->text = app->GetPlayerCocaText(PlayerData::Coca, PlayerData::CocaUnit);
}

void UIGameManager::UpdateTextLevel() {
    if (Text* text = _TextLevel.Get()) text->text = std::to_string(PlayerData::Level);
}

void UIGameManager::UpdateTextExp() {
    Image* bar = _LevelProcess.Get();
    Text* text = _TextExp.Get();
    // No further experience to reach: the bar is full, and the division below is never made with
    // zero.
    if (Contains::ExpNeedReach <= 0) {
        if (bar) bar->fillAmount = 1;
        if (text) text->text = "MAX";
        return;
    }
    if (bar) {
        // Finishes the running animation first, so that two tweens do not write fillAmount in the
        // same frames.
        Tween::Complete(bar);
        // With 30 of 120 points the bar moves to 0.25, while the text below changes to "30/120" at
        // once.
        float fill = static_cast<float>(PlayerData::Exp) / static_cast<float>(Contains::ExpNeedReach);
        Tween::Float(bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, fill,
                     Durations::DurationFillAmount);
    }
    if (text)
        text->text = TextFormat::Format("{0}/{1}", {std::to_string(PlayerData::Exp), std::to_string(Contains::ExpNeedReach)});
}

void UIGameManager::UpdateTextProfitPerSec() {
    WorldText* text = _TextProfitPerSec.Get();
    if (!text) return;
    EarningManager* earning = EarningManager::InstanceAwake();
    std::string profit = earning ? earning->GetProfitPerSec() : std::string();
    text->text = TextFormat::Format(ApplicationLanguage::Text_description_earning_each_sec, {profit});
}

void UIGameManager::UpdateProcessTime() {
    // The bar shows the time already passed: with 4 of 10 seconds left it is at 1 - 0.4 = 0.6. A
    // maximum of zero counts as full, which avoids dividing by it.
    if (Image* bar = _ImageProcessTimeGetReward.Get())
        bar->fillAmount = _MaxTimeGetReward > 0 ? 1 - _CurrentProcessTimeGetReward / _MaxTimeGetReward : 1;
}

void UIGameManager::OnUpdateTime() {
    if (_CurrentProcessTimeGetReward < 0) return;
    // Stops at exactly 0, the value at which GetReward gives a box: with 0.01 s left, a frame of
    // 0.016 s yields 0, not -0.006.
    _CurrentProcessTimeGetReward = std::max(_CurrentProcessTimeGetReward - Time::deltaTime(), 0.0f);
    UpdateProcessTime();
}

void UIGameManager::EnableHubCoins() {
    SetShown(_TransformHubCoin, true);
    SetShown(_TransformHubLevel, false);
    // From now on UpdateTextCoins writes the hub too; the text is set here as well, since changes
    // made while it was hidden were skipped.
    _IsEnableHubCoins = true;
    if (Text* hub = _TextCoinsHub.Get())
        if (ApplicationManager* app = ApplicationManager::InstanceAwake())
            hub->text = app->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit);
}

void UIGameManager::EnableHubLevel() {
    SetShown(_TransformHubCoin, false);
    SetShown(_TransformHubLevel, true);
    _IsEnableHubCoins = false;
}

Vector3 UIGameManager::GetPositionHubDiamonds() { return HubPosition::WorldPositionOf(_TransformHubDiamonds.Get()); }

Vector3 UIGameManager::GetPositionHubCoca() const { return HubPosition::WorldPositionOf(_TransformHubCoca.Get()); }

Vector3 UIGameManager::GetPositionHubExp() {
    // The experience hub has no object of its own here; the level text marks its place.
    const Text* level = _TextLevel.Get();
    return HubPosition::WorldPositionOf(level ? &level->GetObject() : nullptr);
}

Vector3 UIGameManager::GetPositionHubCoins() const {
    const WorldText* coins = _TextCoins.Get();
    return HubPosition::WorldPositionOf(coins ? &coins->GetObject() : nullptr);
}

Vector3 UIGameManager::GetPositionTouchBox() const {
    // The reward bar is the spot to tap, so the tutorial's hand is placed on it.
    const Image* bar = _ImageProcessTimeGetReward.Get();
    return HubPosition::WorldPositionOf(bar ? &bar->GetObject() : nullptr);
}

// A tap on the reward bar. It does not ask _IsInteractReady, because the lesson locks the HUD and
// then waits for exactly this tap; only _IsReady, set in Start, holds it back.
void UIGameManager::GetReward() {
    if (!_IsReady) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnCraft);
    if (_CurrentProcessTimeGetReward > 0) {
        // Each tap takes one second off and gives no box, even when it reaches 0. From 2.5 the
        // taps lead to 1.5, 0.5 and 0, and a fourth one drops the box.
        _CurrentProcessTimeGetReward = std::clamp(_CurrentProcessTimeGetReward - 1.0f, 0.0f, _MaxTimeGetReward);
        UpdateProcessTime();
        return;
    }
    GameManager* board = GameManager::InstanceAwake();
    if (!board) return;
    // With a full board the countdown stays at 0, so the box can be had with one tap as soon as a
    // cell is free.
    if (!board->IsFreeIndexGrid()) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoMorePark();
        return;
    }
    board->SetRandomTouchBoxReward();
    _CurrentProcessTimeGetReward = _MaxTimeGetReward;
    // Lets the first-run lesson go on from its box step; while another lesson or none is running,
    // the TutorialManager ignores the report.
    TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
}

// The common gate of the panel buttons: it answers whether the panel may open, and plays the click
// only then. A new opener has to call it, or it would work through the tutorial's lock.
bool UIGameManager::PressPanelButton() {
    if (!_IsInteractReady) return false;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    return true;
}

void UIGameManager::OpenShop() {
    if (PressPanelButton()) ShopManagerExtension::EnableShop();
}

void UIGameManager::OpenSpeedUp() {
    if (PressPanelButton()) SpeedUpManagerExtension::EnableHud();
}

void UIGameManager::OpenTradeCoca() {
    if (PressPanelButton()) CocaManagerExtension::EnableHud();
}

void UIGameManager::OpenDiamondsShop() {
    if (PressPanelButton()) DiamondManagerExtension::EnableHud();
}

void UIGameManager::OpenWheelLucky() {
    if (PressPanelButton()) WheelLuckyManagerExtension::EnableWheelLuckyManager();
}

void UIGameManager::OpenSettings() {
    if (PressPanelButton()) SettingManagerExtension::EnableHud();
}

void UIGameManager::OpenMission() {
    if (PressPanelButton()) UIMissionManagerExtension::EnableHud();
}

void UIGameManager::ShowChallenge() { SetShown(ChallengeBtn, true); }

// Writes the stored challenge level into the label, with 1 when none is stored; whether
// ChallengeBtn is shown is left as it is.
void UIGameManager::HideChallengeBtn() {
    Text* label = text_challengeLv.Get();
    if (!label) return;
    auto level = Engine::Current().GetServices().preferences->GetInt(ChallengeLevelKey, 1);
    label->text = "Level " + std::to_string(level);
}

void UIGameManager::OnRefreshCoins(const std::any&) { UpdateTextCoins(false); }

void UIGameManager::OnRefreshCoca(const std::any&) { UpdateTextCoca(false); }

void UIGameManager::OnRefreshDiamonds(const std::any&) { UpdateTextDiamonds(false); }

void UIGameManager::OnStateInteractUi(const std::any& param) {
    // The pointer form of any_cast gives null for any type but bool, so such an event is ignored
    // instead of throwing. The tutorial posts false to lock and true to unlock.
    if (const bool* state = std::any_cast<bool>(&param)) OnRefreshInteractUi(*state);
}

// Holds back the panel buttons only; the figures and the reward countdown go on.
void UIGameManager::OnRefreshInteractUi(bool state) { _IsInteractReady = state; }

void UIGameManager::OnRefreshLanguage(const std::any&) {
    UpdateTextProfitPerSec();
    if (Text* caption = _Text_Challenge.Get()) caption->text = ApplicationLanguage::Text_label_Challenge;
}

}  // namespace pelorin
