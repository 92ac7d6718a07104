#pragma once
// The super-merge offer: the two planes being merged, the result, and the video or decline buttons.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UISuperMergeManager : public Component {
public:
    Ref<SceneObject> _TransformMergeHud;
    Ref<Image> _IconItem;
    Ref<Image> _curItemLeft;
    Ref<Image> _curItemRight;
    Ref<Text> _LabelSuperMerge;
    Ref<Text> _label_WatchAds;
    Ref<Text> _label_free;

    void Show(const std::string& picture);
    bool IsShown() const;
    void Hide();
    // Declining: the panel goes and the planes merge normally.
    void Close();
    void WatchAds();
};

}  // namespace pelorin
