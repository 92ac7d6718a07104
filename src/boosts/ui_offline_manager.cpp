/*
 * Presents the offline earnings and sends the two choices to OfflineManager. The double-reward
 * button has a usable and a dimmed state, set by EnableWatchAds and DisableWatchAds; opening the
 * panel does not reset it, so the last call made still holds.
 */
#include "boosts/ui_offline_manager.h"

#include "boosts/offline_manager.h"
#include "localization/application_language.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
}  // namespace

void UIOfflineManager::EnableHud() {
    if (SceneObject* root = _TransformBonusHud.Get()) root->SetActive(true);
    RefreshLanguage();
}

void UIOfflineManager::Close() {
    if (SceneObject* root = _TransformBonusHud.Get()) root->SetActive(false);
}

// A missing root counts as a closed panel.
bool UIOfflineManager::IsShown() const {
    const SceneObject* root = _TransformBonusHud.Get();
    return root && root->ActiveSelf();
}

void UIOfflineManager::RefreshLanguage() {
    SetText(_LabelOfflineEarning, ApplicationLanguage::Text_label_offline_earning);
    SetText(_LabelEarned, ApplicationLanguage::Text_description_you_earned);
    SetText(_LabelGetDoubleReward, ApplicationLanguage::Text_label_get_double_reward);
    SetText(_LabelWatchAds, ApplicationLanguage::Text_label_watch_ads);
    SetText(_LabelCollect, ApplicationLanguage::Text_label_reward);
}

void UIOfflineManager::UpdateTextRevenue(const std::string& value) { SetText(_TextRevenue, value); }

void UIOfflineManager::EnableWatchAds() {
    if (GroupOpacity* group = _GroupWatchAds.Get()) group->alpha = 1;
    _IsWatchAds = true;
}

void UIOfflineManager::DisableWatchAds() {
    // Opacity is only the look; the flag below is what refuses the tap, so the two must change
    // together.
    if (GroupOpacity* group = _GroupWatchAds.Get()) group->alpha = 0.5f;
    _IsWatchAds = false;
}

void UIOfflineManager::WatchAdsForX2() {
    // A tap on the dimmed button ends here, with no video request and no sound.
    if (!_IsWatchAds) return;
    if (OfflineManager* manager = OfflineManager::InstanceAwake()) manager->WatchAdsForRevenue();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

void UIOfflineManager::Collect() {
    // Collecting is left to the manager, which is also expected to take the panel down, as nothing
    // is hidden here.
    if (OfflineManager* manager = OfflineManager::InstanceAwake()) manager->DisableOfflineManager();
}

}  // namespace pelorin
