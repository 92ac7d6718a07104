#pragma once
// Short notices in a small box that pops in and stays about a second; requests that keep coming
// keep it on screen.
#include <string>

#include "core/entry/message_manager_extension.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "hud/ui_message_manager.h"

namespace pelorin {

class MessageManager : public Singleton<MessageManager> {
public:
    Ref<UIMessageManager> _UiMessageManager;
    float _TimeDisable = 0;  // seconds still to show
    bool _IsEnableMessage = false;

    // Replaces the text; a box already shown stays one more full second.
    void ShowMessage(const std::string& text);
    void EnableHud();
    void DisableHud();

    // The countdown: one step when it starts, then one a second, until no second is left.
    Routine DisableMessage();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A text of the language fields on screen follows a language change.
    void OnRefreshLanguage(const std::any&);

    EntryToken entry_;
    const std::string* shownField_ = nullptr;  // the language field the shown text came from
    EventCallback onRefreshLanguage_;
};

}  // namespace pelorin
