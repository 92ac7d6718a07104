/*
 * Shows the coca exchange panel and passes its button presses on to CocaManager, which does the
 * arithmetic. The amount, its color and its cost come back through UpdateTextExchangeValue as
 * finished text, so no exchange state is kept here. Scene references are checked before use, so a
 * panel with some parts missing still updates the others.
 */
#include "economy/ui_coca_manager.h"

#include "economy/coca_manager.h"
#include "localization/application_language.h"
#include "platform/scene_object.h"
#include "platform/ui/number_field.h"
#include "platform/ui/text.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {

// Takes the operation as a member pointer so that the five buttons share one path. With no
// CocaManager awake, a press gives the sound and nothing else.
void Tap(const Component* owner, void (CocaManager::*operation)()) {
    SoundManagerExtension::PlayAudioSound(owner, AudioEnums::SoundId::TapOnButton);
    if (CocaManager* coca = CocaManager::InstanceAwake()) (coca->*operation)();
}

}  // namespace

void UICocaManager::EnableHud() {
    if (SceneObject* hud = _TransformHud.Get()) hud->SetActive(true);
    // Labels are set again at each opening, which picks up a language changed while the panel was
    // hidden.
    RefreshLanguage();
}

void UICocaManager::RefreshLanguage() {
    if (Text* t = _LabelCurrencyExchange.Get()) t->text = ApplicationLanguage::Text_label_currency_exchange;
    if (Text* t = _LabelExchange.Get()) t->text = ApplicationLanguage::Text_label_exchange;
    if (Text* t = _LabelMax.Get()) t->text = ApplicationLanguage::Text_label_max;
    if (Text* t = _LabelMin.Get()) t->text = ApplicationLanguage::Text_label_min;
}

void UICocaManager::UpdateTextExchangeValue(const std::string& text, Color color, const std::string& cost) {
    if (NumberField* field = _IPValueExchange.Get()) {
        field->text = text;
        field->textColor = color;
    }
    if (Text* t = _TextCost.Get()) t->text = cost;
}

void UICocaManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (SceneObject* hud = _TransformHud.Get()) hud->SetActive(false);
}

void UICocaManager::Minus() { Tap(this, &CocaManager::MinusValue); }
void UICocaManager::Plus() { Tap(this, &CocaManager::PlusValue); }
void UICocaManager::Max() { Tap(this, &CocaManager::MaxValue); }
void UICocaManager::Min() { Tap(this, &CocaManager::MinValue); }
void UICocaManager::Exchange() { Tap(this, &CocaManager::ExchangeValue); }

}  // namespace pelorin
