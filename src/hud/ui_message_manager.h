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
    // The box takes the size of its text plus this room on each side, the text broken into
    // lines no wider than the widest, and never smaller than the smallest box.
    Vector2 _Padding{56, 36};
    float _MaxTextWidth = 500;
    Vector2 _MinSize{280, 120};

    void Init() {}
    // Shows the root and pops it in from nothing.
    void EnableHud();
    // Hides the root at once, with no animation.
    void Close();
    // Puts the text in and sizes the box to it.
    void SetMessage(const std::string& text);
};

}  // namespace pelorin
