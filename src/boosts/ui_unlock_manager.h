#pragma once
// The unlock card: the new plane's picture, name, earning and speed bars, and the share button.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIUnlockManager : public Component {
public:
    Ref<SceneObject> _TransformUnlockHud;
    Ref<Image> _IconItem;
    Ref<Image> _ProcessBarEarning;
    Ref<Image> _ProcessBarSpeed;
    Ref<Text> _NameItem;
    Ref<Text> _LabelUnlocked;
    Ref<Text> _LabelSpeed;
    Ref<Text> _LabelEarning;
    Ref<SceneObject> ShareButton;

    void HideShareButton();
    void ShowShareButton();
    bool IsShareShown() const;

    // Buttons.
    void Share();
    void Close();
};

}  // namespace pelorin
