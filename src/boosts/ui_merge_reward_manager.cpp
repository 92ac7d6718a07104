/*
 * Displays a merge reward and routes its three ways of collecting. The plain collect goes to
 * MergeRewardManager, while the video and diamond choices go straight to the board. No button
 * hides the panel here; that happens through Show(false). Init writes only the amount, so it can
 * be called before or after Show.
 */
#include "boosts/ui_merge_reward_manager.h"

#include "board/game_manager.h"
#include "boosts/merge_reward_manager.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
}  // namespace

void UIMergeRewardManager::Init(double coins, int unit) {
    // Both arguments are local copies, so adjusting them here does not change the caller's amount.
    Helper::FixUnit(coins, unit);
    // With no application manager there is nothing to format the amount, and the label keeps its
    // earlier text.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake())
        SetText(_LabelCoins, std::string("+").append(app->AppendFromUnit(coins, unit, true)));
}

void UIMergeRewardManager::Show(bool state) {
    if (SceneObject* root = _TransformMergeHud.Get(); root && root->ActiveSelf() != state) root->SetActive(state);
    // This runs even if the panel was already open, so Show(true) also serves to refresh the
    // labels.
    if (state) RefreshLanguage();
}

bool UIMergeRewardManager::IsShown() const {
    const SceneObject* root = _TransformMergeHud.Get();
    return root && root->ActiveSelf();
}

void UIMergeRewardManager::RefreshLanguage() {
    SetText(_LabelReward, ApplicationLanguage::Text_label_reward);
    SetText(_label_congrat, ApplicationLanguage::Text_label_congra);
    SetText(_label_Get1, ApplicationLanguage::Text_label_getx3);
    SetText(_label_Get2, ApplicationLanguage::Text_label_getx3);
}

void UIMergeRewardManager::Collect() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (MergeRewardManager* manager = MergeRewardManager::InstanceAwake()) manager->DisableHud();
}

void UIMergeRewardManager::WatchAds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (GameManager* board = GameManager::InstanceAwake()) board->WatchAdsMergeReward();
}

void UIMergeRewardManager::PayDiamonds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (GameManager* board = GameManager::InstanceAwake()) board->RewardCoinFromDiamond();
}

}  // namespace pelorin
