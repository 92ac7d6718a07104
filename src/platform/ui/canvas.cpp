/*
 * Fits a canvas to the screen and keeps it registered with the interface event system while
 * enabled. Scale and frame are computed from the screen size at each call, so a resize needs no
 * notice.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui/ui_event_system.h"

namespace pelorin {

float Canvas::ScaleFactor() const {
    const Screen& s = GetObject().GetEngine().GetServices().screen;
    // Without usable sizes one unit is one pixel. Otherwise a 1440 x 3200 screen with a 720 x 1280
    // reference gives min(2, 2.5) = 2, a root of 720 x 1600 units.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
    // Fit the reference size inside the screen; the longer side gets the extra room.
    return std::min(s.width / referenceSize.x, s.height / referenceSize.y);
}

RectFrame Canvas::RootFrame() const {
    const Screen& s = GetObject().GetEngine().GetServices().screen;
    return RectFrame::Root(static_cast<float>(s.width), static_cast<float>(s.height), ScaleFactor());
}

bool Canvas::IsRoot() const {
    for (SceneObject* o = GetObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() { GetObject().GetEngine().System<UiEventSystem>().Register(*this); }

void Canvas::OnDisable() {
    if (auto* ui = GetObject().GetEngine().FindSystem<UiEventSystem>()) ui->Unregister(*this);
}

}  // namespace pelorin
