#pragma once
// The settings panel's dialog face: opening it closes any other panel, stops board touches and
// puts the coin counter in the top bar; closing it undoes that and asks for an interstitial.
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "settings/ui_setting_manager.h"
#include "shell/i_dialog.h"

namespace pelorin {

class SettingManager : public Singleton<SettingManager>, public IDialog {
public:
    Ref<UISettingManager> _UiSettingManager;  // set in the scene

    void EnableHud() override;
    void DisableHud() override;

    void Awake() override;
    void OnDestroy() override;

private:
    // The HUD's entry into this panel, removed with the token.
    EntryToken InstallEntry();

    EntryToken entry_, panel_;
};

}  // namespace pelorin
