#pragma once
// The language panel: one flag button per language of the localization package, in its order;
// the current language's button is shown disabled. A pick changes and saves the language, and
// every text on screen follows at once.
#include <string>
#include <vector>

#include "core/entry/entry_point.h"
#include "core/event_dispatcher.h"
#include "core/records/language_icon.h"
#include "core/singleton.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/i_dialog.h"

namespace pelorin {

class UILanguageManager : public Singleton<UILanguageManager>, public IDialog {
public:
    // Set in the scene.
    const LanguageIcon* _LanguageIcon = nullptr;
    Ref<SceneObject> _TransformHub;
    Ref<SceneObject> _GroupButtonLanguage;
    Template _TransformButtonLanguage;  // one language button: a flag image, a button, a "Name" label
    Ref<Text> _LabelLanguage;
    Vector2 _ButtonSpacing{240, 150};  // between button centres; two to a row
    int _Columns = 2;

    std::vector<Ref<Button>> _ListLanguages;
    std::int64_t InstanceId = 0;  // engine id of the current language's button

    void EnableHud() override;
    void DisableHud() override;
    void Close();
    void RefreshLanguage();
    void RefreshItem();
    bool IsShown() const;

    // The language's own name for itself, for the button's label.
    static std::string NativeName(const std::string& code);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Select(const std::string& code, std::int64_t instanceId);
    void OnRefreshLanguage(const std::any&);

    EventCallback onRefreshLanguage_;
    EntryToken panel_;
};

}  // namespace pelorin
