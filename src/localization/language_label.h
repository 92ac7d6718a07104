#pragma once
// A label whose text is one of the language tables' texts: it follows the player's language and
// changes with it. Scene labels that must read in every language the game offers use this, not
// the XML table (which has only three device languages).
#include <any>
#include <string>

#include "core/action_event_dispatcher.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/text.h"

namespace pelorin {

class LanguageLabel : public Component {
public:
    std::string key;  // an ApplicationLanguage text field's name; set in the scene
    Ref<Text> label;  // the label on the same object when not set

    // The field named `key`, or null for a key the language tables do not have.
    static const std::string* Field(const std::string& key);
    void Refresh();

    void Start() override;
    void OnDestroy() override;

private:
    void OnRefreshLanguage(const std::any&) { Refresh(); }
    EventCallback handle_;
};

}  // namespace pelorin
