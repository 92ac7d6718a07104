/*
 * Shifts a node down by the screen's unsafe top edge, turning pixels into the units the node lives
 * in. Each enable starts again from the stored first position.
 */
#include "settings/top_safe_area.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace pelorin {

// With a height of 2400 and a safe area 2280 high starting at 20, the result is 100.
float TopSafeArea::UnsafeTopPixels(const Screen& screen) {
    return std::abs(static_cast<float>(screen.height) - screen.safeArea.height - screen.safeArea.y);
}

void TopSafeArea::OnEnable() {
    SceneObject* area = _TransformArea.Get();
    if (!area) return;
    Transform& node = area->GetTransform();
    if (!placed_) {
        origin_ = node.LocalPosition();
        placed_ = true;
    }
    // Pixels to the canvas's layout units, or to world units for a node in the world (the board's
    // counters under the bar).
    const Screen& screen = GetObject().GetEngine().GetServices().screen;
    float pixelsPerUnit = 1;
    bool onCanvas = false;
    // The walk doesn't stop at the first canvas, so the outermost one sets the scale.
    for (SceneObject* o = area; o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>()) {
            pixelsPerUnit = canvas->ScaleFactor();
            onCanvas = true;
        }
    if (!onCanvas)
        if (const Camera* camera = Camera::Main(); camera && camera->orthographic && camera->orthographicSize > 0)
            pixelsPerUnit = static_cast<float>(screen.height) / (2 * camera->orthographicSize);
    // A 1920 pixel screen with orthographic size 9.6 gives 100 pixels per unit, so 100 unsafe
    // pixels move the node by 1.
    float shift = UnsafeTopPixels(screen) / (pixelsPerUnit > 0 ? pixelsPerUnit : 1);
    node.SetLocalPosition({origin_.x, origin_.y - shift, 0});
}

}  // namespace pelorin
