#pragma once
// The number on the HUD's missions button: how many claims are waiting; hidden at none.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class MissionBadge : public Component {
public:
    Ref<SceneObject> _TransformBadge;
    Ref<Text> _TextCount;
    int _Shown = -1;

    void Update() override;
};

}  // namespace pelorin
