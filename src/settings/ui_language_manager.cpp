/*
 * Runs the language panel: it makes a button for each supported language, marks the current one
 * and passes a choice to the application language. Awake builds the grid, and Select handles a
 * press by changing the language and then refreshing buttons and title. InstanceId holds the
 * button of the current language, and RefreshItem derives the look of the whole list from it.
 * Opening and closing also drive the dialog slot, board touches and the top bar.
 */
#include "settings/ui_language_manager.h"

#include <map>

#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

// A code without an entry is returned as it is, so a newly supported language still gets a
// readable button.
std::string UILanguageManager::NativeName(const std::string& code) {
    static const std::map<std::string, std::string> names{
        {"zh-CHS", "中文"}, {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"}, {"ru", "Русский"}, {"ja", "日本語"},
    };
    auto it = names.find(code);
    return it != names.end() ? it->second : code;
}

void UILanguageManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    _ListLanguages.clear();
    SceneObject* group = _GroupButtonLanguage.Get();
    ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
    // Without an ApplicationLanguage in the scene the list comes straight from Localization, so
    // the panel can still be filled.
    const std::vector<SupportedLanguage>& supported =
        language ? language->GetSupportLanguage() : Localization::Instance().GetSupportLanguages();
    if (group && _TransformButtonLanguage.build) {
        for (const SupportedLanguage& entry : supported) {
            SceneObject* object = GetObject().GetEngine().Instantiate(_TransformButtonLanguage, group);
            Button* button = object->GetComponent<Button>();
            if (!button) continue;
            // The grid is centred on the group. With 6 languages and 3 columns, rows is (6 + 2) /
            // 3 = 2; index 4 falls in column 1 and row 1, so x is 0 and y is half a spacing below
            // the centre.
            int index = static_cast<int>(_ListLanguages.size());
            int rows = (static_cast<int>(supported.size()) + _Columns - 1) / _Columns;
            float x = (static_cast<float>(index % _Columns) - (_Columns - 1) / 2.0f) * _ButtonSpacing.x;
            float y = ((rows - 1) / 2.0f - static_cast<float>(index / _Columns)) * _ButtonSpacing.y;
            RectTransform::Of(*object).SetAnchoredPosition({x, y});
            const std::string code = entry.code;
            const std::int64_t id = button->GetInstanceId();
            if (Image* flag = button->TargetGraphic(); flag && _LanguageIcon)
                flag->sprite = _LanguageIcon->GetIcon(LanguageEnums::GetLanguageId(code));
            if (SceneObject* name = object->Find("Name"))
                if (Text* label = name->GetComponent<Text>()) label->text = NativeName(code);
            // Code and id are captured by value, because the loop's variables are gone when the
            // button is pressed.
            button->onClick.AddListener([this, code, id] { Select(code, id); });
            _ListLanguages.emplace_back(button);
            if (code == PlayerData::DefaultLanguage) InstanceId = id;
        }
    }
    RefreshItem();
    panel_ = PanelDirectory::Offer("language", [this] { EnableHud(); });
}

void UILanguageManager::Start() {
    // The callback is kept in a member because OnDestroy has to pass the same one to remove it.
    onRefreshLanguage_ = EventCallback::Bind<&UILanguageManager::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
}

void UILanguageManager::OnDestroy() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
    panel_.Reset();
    Singleton::OnDestroy();
}

void UILanguageManager::OnRefreshLanguage(const std::any&) {
    // A hidden panel can skip the event, since EnableHud refreshes the title on opening.
    if (IsShown()) RefreshLanguage();
}

void UILanguageManager::Select(const std::string& code, std::int64_t instanceId) {
    // The language changes before RefreshLanguage runs, because the title is read from the shared
    // text of ApplicationLanguage.
    if (ApplicationLanguage* language = ApplicationLanguage::InstanceAwake()) language->ChangeLanguage(code);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    InstanceId = instanceId;
    RefreshItem();
    RefreshLanguage();
}

void UILanguageManager::RefreshItem() {
    for (const Ref<Button>& ref : _ListLanguages) {
        Button* button = ref.Get();
        if (!button) continue;
        // The current language's button is disabled, so it can't be chosen again; the others are
        // enabled in the same pass.
        button->interactable = button->GetInstanceId() != InstanceId;
        // The current language's name greys with its flag.
        if (SceneObject* name = button->GetObject().Find("Name"))
            if (Text* label = name->GetComponent<Text>()) label->color.a = button->interactable ? 1.0f : 0.45f;
    }
}

void UILanguageManager::RefreshLanguage() {
    if (Text* title = _LabelLanguage.Get()) title->text = ApplicationLanguage::Text_label_language;
}

bool UILanguageManager::IsShown() const {
    const SceneObject* hub = _TransformHub.Get();
    return hub && hub->ActiveSelf();
}

void UILanguageManager::EnableHud() {
    // Taking the dialog slot comes first, so a panel closed by it can't undo the touch lock and
    // coin counter set below.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (SceneObject* hub = _TransformHub.Get()) hub->SetActive(true);
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    RefreshLanguage();
}

void UILanguageManager::DisableHud() {
    if (SceneObject* hub = _TransformHub.Get()) hub->SetActive(false);
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
}

// The button's way out: DisableHud plus the tap sound, so closing by way of the dialog interface
// stays silent.
void UILanguageManager::Close() {
    DisableHud();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

}  // namespace pelorin
