#pragma once
// Moves the top of the interface below the screen's unsafe top edge (camera cut-out, status bar):
// an interface node by the canvas's layout units, a world node by the main camera's units.
// The shift is taken from the node's first position, so opening the scene again does not add up.
#include "platform/application.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace pelorin {

class TopSafeArea : public Component {
public:
    Ref<SceneObject> _TransformArea;  // set in the scene

    // Screen pixels between the top of the safe area and the top of the screen.
    static float UnsafeTopPixels(const Screen& screen);

    void OnEnable() override;

private:
    bool placed_ = false;
    Vector3 origin_;
};

}  // namespace pelorin
