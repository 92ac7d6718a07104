/*
 * Computes an element's frame from its chain of ancestors, and edits its position through the
 * transform. Frames are not stored: each query climbs to the top of the scene tree and lays the
 * chain out again from there. A change to an ancestor therefore shows at the next query, at a cost
 * that grows with depth.
 */
#include "platform/ui/rect_transform.h"

#include <vector>

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace pelorin {

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY(); }

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 local = GetTransform().LocalPosition();
    // Layout uses only x and y, so z is kept as it was.
    GetTransform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Margins of 10 left and 30 right in a parent 100 wide give sizeDelta.x -40 and, with pivot
    // 0.5, x -10: width 60, left edge at 10. The position depends on the pivot, so set the pivot
    // before calling this.
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits between the margins.
    SetAnchoredPosition({Lerp(left, -right, pivot.x), Lerp(bottom, -top, pivot.y)});
}

RectFrame RectTransform::FrameOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    const Screen& screen = object.GetEngine().GetServices().screen;
    // Outside a canvas, layout starts from the whole screen at one pixel per unit.
    RectFrame frame = RectFrame::Root(static_cast<float>(screen.width), static_cast<float>(screen.height));
    bool inCanvas = false;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject* o = *it;
        // Only the topmost canvas restarts the frame, dropping the layout above it and its own
        // RectTransform. A nested canvas is laid out like any other element.
        if (!inCanvas)
            if (const Canvas* c = o->GetComponent<Canvas>()) {
                frame = c->RootFrame();
                inCanvas = true;
                continue;
            }
        if (const RectTransform* rt = o->GetComponent<RectTransform>()) frame = frame.Child(*rt);
    }
    return frame;
}

RectFrame RectTransform::Frame() const { return FrameOf(GetObject()); }

Vector2 RectTransform::Size() const {
    Rect r = Frame().rect;
    return {r.width, r.height};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

}  // namespace pelorin
