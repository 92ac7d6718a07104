#pragma once
// The offline-earnings panel: what the time away earned, the double-reward button (a video) and
// the collect button.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIOfflineManager : public Component {
public:
    // Set in the scene; any may be missing.
    Ref<SceneObject> _TransformBonusHud;  // panel root
    Ref<Text> _TextRevenue;
    Ref<SceneObject> _WatchAds;           // the double-reward button
    Ref<GroupOpacity> _GroupWatchAds;     // dims that button
    Ref<Image> _IconReward;
    Ref<Text> _LabelOfflineEarning;
    Ref<Text> _LabelEarned;
    Ref<Text> _LabelGetDoubleReward;
    Ref<Text> _LabelWatchAds;
    Ref<Text> _LabelCollect;
    bool _IsWatchAds = false;  // the double-reward button takes a tap

    void EnableHud();
    void Close();
    bool IsShown() const;
    void RefreshLanguage();
    void UpdateTextRevenue(const std::string& value);
    void EnableWatchAds();
    void DisableWatchAds();

    // Buttons.
    void WatchAdsForX2();
    void Collect();
};

}  // namespace pelorin
