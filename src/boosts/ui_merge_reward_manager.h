#pragma once
// The merge reward's panel: the amount and its three ways to collect (plain, video, diamonds).
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIMergeRewardManager : public Component {
public:
    Ref<SceneObject> _TransformMergeHud;
    Ref<Text> _LabelCoins;
    Ref<Text> _LabelReward;
    Ref<Text> _label_congrat;
    Ref<Text> _label_Get1;
    Ref<Text> _label_Get2;

    void Init(double coins, int unit);
    void Show(bool state);
    bool IsShown() const;
    void RefreshLanguage();

    // Buttons.
    void Collect();
    void WatchAds();
    void PayDiamonds();
};

}  // namespace pelorin
