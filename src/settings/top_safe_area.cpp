#include "settings/top_safe_area.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace pelorin {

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
    // Pixels to the canvas's layout units.
    float scale = 1;
    for (SceneObject* o = area; o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>()) scale = canvas->ScaleFactor();
    float shift = UnsafeTopPixels(GetObject().GetEngine().GetServices().screen) / (scale > 0 ? scale : 1);
    node.SetLocalPosition({origin_.x, origin_.y - shift, 0});
}

}  // namespace pelorin
