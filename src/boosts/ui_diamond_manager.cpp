/*
 * Switches the diamond panel between an open free offer and a locked one with a countdown. Init
 * sets the open state, and UpdateTime then moves between the two, using countdownShown_ to touch
 * the objects only when the state flips.
 */
#include "boosts/ui_diamond_manager.h"

#include "localization/application_language.h"

namespace pelorin {

void UIDiamondManager::Init() {
    if (DiamondItemView* offer = _ItemViewFree.Get()) {
        offer->Init();
        offer->SetStateUnLock(true);
    }
    if (Text* countdown = _TextNextTimeViewFree.Get()) countdown->GetObject().SetActive(false);
    countdownShown_ = false;
}

void UIDiamondManager::UpdateTime(bool state, const std::string& time) {
    if (state != countdownShown_) {
        countdownShown_ = state;
        if (Text* countdown = _TextNextTimeViewFree.Get()) countdown->GetObject().SetActive(state);
        if (DiamondItemView* offer = _ItemViewFree.Get()) offer->SetStateUnLock(!state);
    }
    // The text is written even when the state is unchanged, since the time differs from call to
    // call.
    if (Text* countdown = _TextNextTimeViewFree.Get()) countdown->text = time;
}

void UIDiamondManager::EnableHud() {
    if (SceneObject* root = _TransformHud.Get()) root->SetActive(true);
    RefreshLanguage();
}

void UIDiamondManager::DisableHud() {
    if (SceneObject* root = _TransformHud.Get()) root->SetActive(false);
}

void UIDiamondManager::RefreshLanguage() {
    if (Text* title = _LabelDiamondShop.Get()) title->text = ApplicationLanguage::Text_label_diamond_shop;
    // Language changes reach the offer through its own Init, which is therefore run more than
    // once.
    if (DiamondItemView* offer = _ItemViewFree.Get()) offer->Init();
}

}  // namespace pelorin
