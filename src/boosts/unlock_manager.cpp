/*
 * Fills and shows the card for a plane level and blocks the board while it is up. UnlockItemLevel
 * puts the level's picture, name and bars on the card and stores the level; EnableHud then shows
 * it and adds only the labels, so the fill has to come first. CloseCard hides the card through
 * DisableHud and reads the stored level back to decide on the rating prompt. The card's UI may be
 * missing; the level is stored even then.
 */
#include "boosts/unlock_manager.h"

#include <algorithm>
#include <string>

#include "board/game_manager.h"
#include "core/entry/ctavrik_trace_extension.h"
#include "core/entry/rate_script_extension.h"
#include "core/entry/share_wrapper_extension.h"
#include "core/entry/unlock_manager_extension.h"
#include "core/ids/tutorial_enums.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/tween/tween.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
// A bar takes 0 to 1, so a detail value of 1.3 draws as full and a negative one as empty.
void Fill(const Ref<Image>& bar, float amount) {
    if (Image* image = bar.Get()) image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}
}  // namespace

void UnlockManager::Awake() {
    Singleton::Awake();
    // A second manager that is not the registered instance stops here, so it never replaces the
    // entries the first one installed.
    if (Instance.Get() != this) return;
    entry_ = UnlockManagerExtension::Entry::Install(
        {.UnlockItemLevel = [this](int level) { UnlockItemLevel(level); },
         .EnableHud =
             [this] {
                 // The first-run lesson leads the finger from the merge to the runway: no card in
                 // between (the unlock is still recorded).
                 if (PlayerData::IsTutorialCompleted(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame)) ||
                     PlayerData::DeferFirstLesson)
                     EnableHud();
             }});
    // Opened by name, it shows the card of the best plane made so far.
    panel_ = PanelDirectory::Offer(PanelName, [this] {
        // A save with no plane unlocked yet holds less than 1; the card then shows level 1.
        UnlockItemLevel(std::max(1, PlayerData::LastLevelUnlocked));
        EnableHud();
    });
}

void UnlockManager::OnDestroy() {
    entry_.Reset();
    panel_.Reset();
    Singleton::OnDestroy();
}

void UnlockManager::UnlockItemLevel(int item_level) {
    UIUnlockManager* ui = _UiUnlockManager.Get();
    if (ui) {
        if (Image* icon = ui->_IconItem.Get(); icon && _ItemNodeImages) icon->sprite = _ItemNodeImages->GetSpriteWithLevel(item_level);
        const ItemNodeData* record = _ItemNodeGroup ? _ItemNodeGroup->GetDataItemWithLevel(item_level) : nullptr;
        // A level without a record clears the name, so the card does not keep the one from the
        // level shown before.
        SetText(ui->_NameItem, record ? record->Name : std::string());
        Fill(ui->_ProcessBarEarning, _ItemShopDetail ? _ItemShopDetail->GetEarning(item_level) : 0);
        Fill(ui->_ProcessBarSpeed, _ItemShopDetail ? _ItemShopDetail->GetSpeed(item_level) : 0);
        // The card is reused, so the button is hidden first and shown again only if this level
        // earns it: level 4 leaves it hidden, level 5 shows it when sharing is possible.
        ui->HideShareButton();
        if (item_level >= ShareFromLevel && ShareWrapperExtension::CanFbShare()) ui->ShowShareButton();
    }
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    // CloseCard compares this stored value with RateAfterLevel, so it is written whether or not
    // there is a card to fill.
    store.SetInt(AmmountCarStr, item_level);
    CtavrikTraceExtension::RecordEvent(levelStr + std::to_string(item_level), 1, true);
}

bool UnlockManager::IsEnable() const {
    const UIUnlockManager* ui = _UiUnlockManager.Get();
    const SceneObject* root = ui ? ui->_TransformUnlockHud.Get() : nullptr;
    return root && root->ActiveSelf();
}

void UnlockManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UIUnlockManager* ui = _UiUnlockManager.Get()) {
        if (SceneObject* root = ui->_TransformUnlockHud.Get()) root->SetActive(true);
        if (Image* icon = ui->_IconItem.Get()) {
            Transform& node = icon->GetObject().GetTransform();
            node.SetLocalScale(Vector3::Zero());
            Tween::Complete(node);
            Tween::Scale(node, 1.0f, 0.2f).SetEase(Ease::OutBack);
        }
        // The labels are set on each opening, so a language changed since the last one shows here.
        SetText(ui->_LabelEarning, ApplicationLanguage::Text_label_earning);
        SetText(ui->_LabelSpeed, ApplicationLanguage::Text_label_speed);
        SetText(ui->_LabelUnlocked, ApplicationLanguage::Text_label_unlocked);
    }
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
}

void UnlockManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    if (UIUnlockManager* ui = _UiUnlockManager.Get())
        if (SceneObject* root = ui->_TransformUnlockHud.Get()) root->SetActive(false);
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
}

void UnlockManager::CloseCard() {
    // A repeated tap on a closed card must neither give touch back to the board nor ask for a
    // rating again.
    if (!IsEnable()) return;
    DisableHud();
    // Only when the player closes the card: another panel taking its place opens no prompt.
    const Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    // The comparison is strict: a stored level of 6 asks nothing, 7 may ask. With no level stored
    // the default 0 asks nothing.
    if (store.GetInt(AmmountCarStr, 0) > RateAfterLevel && RateScriptExtension::CanRequest()) RateScriptExtension::EnableHub();
}

}  // namespace pelorin
