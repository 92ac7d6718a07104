#pragma once
// The bonus panel: the prize on offer and the watch-a-video button.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIBonusManager : public Component {
public:
    Ref<SceneObject> _TransformBonusHud;
    Ref<Image> _IconReward;
    Ref<Text> _TextQuantity;
    Ref<Text> _LabelBonusReward;
    Ref<Text> _LabelFree;
    Ref<Text> _LabelWatchAds;

    void EnableHud();
    void DisableHud();
    bool IsShown() const;
    void SetReward(const std::string& icon, const std::string& quantity);

    // Buttons.
    void WatchAdsForReward();
    void Close();
};

}  // namespace pelorin
