/*
 * Shows the super-merge offer and hands the answer to the board: Close asks for a normal merge,
 * WatchAds for the video. The panel can be shown again while open, which replaces the side
 * pictures and restarts the display.
 */
#include "boosts/ui_super_merge_manager.h"

#include "board/game_manager.h"
#include "localization/application_language.h"
#include "platform/tween/tween.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
}  // namespace

void UISuperMergeManager::Show(const std::string& picture) {
    // Both sides get the same picture because the two planes being merged are equal. The result
    // image, _IconItem, is animated below but gets no picture here.
    for (const Ref<Image>& side : {_curItemLeft, _curItemRight})
        if (Image* image = side.Get()) image->sprite = picture;
    if (SceneObject* root = _TransformMergeHud.Get()) root->SetActive(true);
    for (const Ref<Image>& item : {_IconItem, _curItemLeft, _curItemRight}) {
        Image* image = item.Get();
        if (!image) continue;
        Transform& node = image->GetObject().GetTransform();
        node.SetLocalScale(Vector3::Zero());
        Tween::Complete(node);
        Tween::Scale(node, 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
    SetText(_label_free, ApplicationLanguage::Text_label_free);
    SetText(_label_WatchAds, ApplicationLanguage::Text_label_watch_ads);
    SetText(_LabelSuperMerge, ApplicationLanguage::Text_label_super_merge);
}

bool UISuperMergeManager::IsShown() const {
    const SceneObject* root = _TransformMergeHud.Get();
    return root && root->ActiveSelf();
}

void UISuperMergeManager::Hide() {
    if (SceneObject* root = _TransformMergeHud.Get()) root->SetActive(false);
}

// Reached both from the decline button and from SuperMergeManager::DisableHud after a finished
// super merge, so NormalMerge is requested in both cases. Use Hide to remove the panel without
// that request.
void UISuperMergeManager::Close() {
    Hide();
    // The board ignores this once the super merge consumed the dragged plane.
    if (GameManager* board = GameManager::InstanceAwake()) board->NormalMerge();
}

void UISuperMergeManager::WatchAds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The panel stays open while the board handles the request.
    if (GameManager* board = GameManager::InstanceAwake()) board->WatchAdsForSuperMerge();
}

}  // namespace pelorin
