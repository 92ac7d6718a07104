/*
 * Handles the unlock card's share and close buttons. Sharing goes through an entry and closing
 * through UnlockManager, while the share button's visibility is kept in its scene object alone.
 */
#include "boosts/ui_unlock_manager.h"

#include "boosts/unlock_manager.h"
#include "core/entry/share_wrapper_extension.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

void UIUnlockManager::HideShareButton() {
    if (SceneObject* b = ShareButton.Get()) b->SetActive(false);
}

void UIUnlockManager::ShowShareButton() {
    if (SceneObject* b = ShareButton.Get()) b->SetActive(true);
}

bool UIUnlockManager::IsShareShown() const {
    const SceneObject* b = ShareButton.Get();
    return b && b->ActiveSelf();
}

void UIUnlockManager::Share() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    ShareWrapperExtension::ShareApp();
    // The button goes as soon as the call returns, whatever came of the share; ShowShareButton has
    // to bring it back for another card.
    HideShareButton();  // one share per card
}

void UIUnlockManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (UnlockManager* manager = UnlockManager::InstanceAwake()) manager->CloseCard();
}

}  // namespace pelorin
