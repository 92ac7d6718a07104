/*
 * Looks its key up among the language tables' text fields and copies the text found into a label,
 * once on start and again on each RefreshLanguage event until it is destroyed.
 */
#include "localization/language_label.h"

#include "core/entry/action_manager_extension.h"
#include "localization/application_language.h"
#include "platform/log.h"

namespace pelorin {

// Gives the table entry's own string pointer, not a copy, so a later read sees the text the field
// holds by then.
const std::string* LanguageLabel::Field(const std::string& key) {
    for (const auto& f : ApplicationLanguage::TextFields)
        if (f.key == key) return f.field;
    return nullptr;
}

void LanguageLabel::Refresh() {
    Text* text = label.Get();
    if (!text) return;
    const std::string* field = Field(key);
    if (!field) {
        Log::Error("[LanguageLabel] no language text " + Log::Quote(key) + " for " + GetObject().Name());
        return;
    }
    // Before the language is chosen the fields are empty: the label keeps what it shows.
    if (!field->empty()) text->text = *field;
}

void LanguageLabel::Start() {
    if (!label) label = GetObject().GetComponent<Text>();
    handle_ = EventCallback::Bind<&LanguageLabel::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, handle_);
    Refresh();
}

// The handle is empty when Start never ran; then there is no registration to take back.
void LanguageLabel::OnDestroy() {
    if (handle_) ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, handle_);
}

}  // namespace pelorin
