/*
 * Shows one text at a time in a box and closes it with a countdown routine. ShowMessage hands the
 * text to the UIMessageManager and refills the countdown; the first request of a showing starts
 * DisableMessage, and later ones only lengthen it. The methods share _IsEnableMessage, which stays
 * true until the countdown or OnDisable closes the box.
 */
#include "hud/message_manager.h"

#include "core/entry/action_manager_extension.h"
#include "core/ids/variables_enums.h"
#include "localization/application_language.h"

namespace pelorin {

void MessageManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() == this)
        entry_ = MessageManagerExtension::Entry::Install({.ShowMessage = [this](const std::string& text) { ShowMessage(text); }});
}

void MessageManager::Start() {
    onRefreshLanguage_ = EventCallback::Bind<&MessageManager::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
}

void MessageManager::OnDestroy() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
    Singleton::OnDestroy();
}

void MessageManager::OnRefreshLanguage(const std::any&) {
    if (!_IsEnableMessage || !shownField_) return;
    if (UIMessageManager* ui = _UiMessageManager.Get()) ui->SetMessage(*shownField_);
}

void MessageManager::ShowMessage(const std::string& text) {
    shownField_ = nullptr;
    // Remembers which language field holds this text, so that OnRefreshLanguage can read the field
    // again after a switch. When two fields hold equal text the first one is taken, and an empty
    // text matches none.
    for (const auto& f : ApplicationLanguage::TextFields)
        if (!text.empty() && *f.field == text) {
            shownField_ = f.field;
            break;
        }
    if (UIMessageManager* ui = _UiMessageManager.Get()) ui->SetMessage(text);
    // If the routine is already waiting, it finds this 1 after its wait and goes round once more.
    _TimeDisable = 1;
    if (_IsEnableMessage) return;
    EnableHud();
    StartRoutine(DisableMessage());
    _IsEnableMessage = true;
}

void MessageManager::EnableHud() {
    if (UIMessageManager* ui = _UiMessageManager.Get()) ui->EnableHud();
}

void MessageManager::DisableHud() {
    if (UIMessageManager* ui = _UiMessageManager.Get()) ui->Close();
}

Routine MessageManager::DisableMessage() {
    while (_TimeDisable > 0) {
        _TimeDisable -= 1;
        co_await WaitForSeconds{VariablesEnums::WaitForSeconds};
    }
    _IsEnableMessage = false;
    DisableHud();
}

// Deactivating the manager ends its countdown; the box must not stay up with no one to close it.
void MessageManager::OnDisable() {
    if (!_IsEnableMessage) return;
    _IsEnableMessage = false;
    _TimeDisable = 0;
    DisableHud();
}

}  // namespace pelorin
