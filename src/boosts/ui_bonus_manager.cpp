/*
 * Shows the prize and passes the two button taps on to BonusManager, which decides what they do.
 * The panel keeps no flag of its own: whether it is open is read from its root object. SetReward
 * fills in the prize without opening the panel, so it and EnableHud are separate steps.
 */
#include "boosts/ui_bonus_manager.h"

#include "boosts/bonus_manager.h"
#include "localization/application_language.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
}  // namespace

void UIBonusManager::EnableHud() {
    if (SceneObject* root = _TransformBonusHud.Get()) root->SetActive(true);
    // The labels are rewritten at each opening, so a language change made while the panel was
    // closed shows up.
    SetText(_LabelFree, ApplicationLanguage::Text_label_free);
    SetText(_LabelWatchAds, ApplicationLanguage::Text_label_watch_ads);
    SetText(_LabelBonusReward, ApplicationLanguage::Text_label_bonus_reward);
}

void UIBonusManager::DisableHud() {
    if (SceneObject* root = _TransformBonusHud.Get()) root->SetActive(false);
}

bool UIBonusManager::IsShown() const {
    const SceneObject* root = _TransformBonusHud.Get();
    return root && root->ActiveSelf();
}

void UIBonusManager::SetReward(const std::string& icon, const std::string& quantity) {
    if (Image* image = _IconReward.Get()) image->sprite = icon;
    SetText(_TextQuantity, quantity);
}

void UIBonusManager::WatchAdsForReward() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (BonusManager* manager = BonusManager::InstanceAwake()) manager->WatchAdsForReward();
}

void UIBonusManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The panel is not hidden here; that is left to the manager.
    if (BonusManager* manager = BonusManager::InstanceAwake()) manager->DisableBonusManager();
}

}  // namespace pelorin
