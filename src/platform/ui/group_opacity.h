#pragma once
// Opacity and interaction for a whole subtree (panels fading in, a dimmed button row).
// Alpha multiplies every graphic below it for drawing and does not change hits; a group that
// does not block hits lets the pointer through to what lies below; a group that is not
// interactable makes the buttons below it ignore clicks.
#include "platform/component.h"

namespace pelorin {

class GroupOpacity : public Component {
    PELORIN_COMPONENT_KIND(GroupOpacity)

    float alpha = 1;
    bool interactable = true;
    bool blocksHits = true;

    // Over the object and its parents, counting only enabled groups on active objects.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsHits(const SceneObject& object);
};

}  // namespace pelorin
