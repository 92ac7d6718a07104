#pragma once
// The diamond panel: the free offer and, while it is locked, the time until it comes back.
#include <string>

#include "boosts/diamond_item_view.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIDiamondManager : public Component {
public:
    // Set in the scene.
    Ref<SceneObject> _TransformHud;  // panel root
    Ref<DiamondItemView> _ItemViewFree;
    Ref<Text> _TextNextTimeViewFree;  // shown only while the offer is locked
    Ref<Text> _LabelDiamondShop;

    void Init();
    // Shows the countdown (and locks the offer) exactly when `state`, then writes `time` on it.
    void UpdateTime(bool state, const std::string& time);
    void EnableHud();
    void DisableHud();
    void RefreshLanguage();

    bool IsCountdownShown() const { return countdownShown_; }

private:
    bool countdownShown_ = false;
};

}  // namespace pelorin
