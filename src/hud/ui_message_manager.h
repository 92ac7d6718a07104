#pragma once
// The message box: a root that pops in and a text.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIMessageManager : public Component {
public:
    Ref<SceneObject> _TransformBonusHud;  // root of the box
    Ref<Text> _MessageText;

    void Init() {}
    // Shows the root and pops it in from nothing.
    void EnableHud();
    // Hides the root at once, with no animation.
    void Close();
    void SetMessage(const std::string& text);
};

}  // namespace pelorin
