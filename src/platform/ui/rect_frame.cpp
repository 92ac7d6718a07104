/*
 * Builds layout frames from the screen downwards, each child from its parent's rectangle, offset
 * and scale.
 */
#include "platform/ui/rect_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

Rect RectFrame::ToScreen(Rect r) const {
    // A negative scale swaps the corners, so the smaller coordinate and the absolute difference
    // keep the result a proper rectangle.
    Vector2 a = ToScreen(Vector2{r.x, r.y}), b = ToScreen(Vector2{r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

RectFrame RectFrame::Root(float width, float height, float unitScale) {
    if (unitScale <= 0) unitScale = 1;
    return {{0, 0, width / unitScale, height / unitScale}, {0, 0}, {unitScale, unitScale}};
}

RectFrame RectFrame::Child(const RectTransform& rt) const {
    const Rect& p = rect;
    Vector2 a0{p.x + rt.anchorMin.x * p.width, p.y + rt.anchorMin.y * p.height};
    Vector2 a1{p.x + rt.anchorMax.x * p.width, p.y + rt.anchorMax.y * p.height};
    // In a parent 720 wide at x 0, anchors 0 and 1 with sizeDelta.x -40 give width 680; with pivot
    // 0.5 and anchored x 0 the left edge is 360 - 340 = 20.
    Vector2 size = a1 - a0 + rt.sizeDelta;
    Vector2 reference{Lerp(a0.x, a1.x, rt.pivot.x), Lerp(a0.y, a1.y, rt.pivot.y)};
    Vector2 pivotAt = reference + rt.AnchoredPosition();
    Vector3 s3 = rt.GetTransform().LocalScale();
    Vector2 s{s3.x, s3.y};
    RectFrame child;
    // The rectangle stays unscaled; the scale goes into the map, and the offset holds the pivot
    // still. With parent offset 0 and scale 1, a pivot at 100 scaled by 2 gets offset -100, and
    // -100 + 100 * 2 is 100 again.
    child.rect = {pivotAt.x - rt.pivot.x * size.x, pivotAt.y - rt.pivot.y * size.y, size.x, size.y};
    // p -> parent(pivot + (p - pivot) * s)
    child.offset = {offset.x + scale.x * pivotAt.x * (1 - s.x), offset.y + scale.y * pivotAt.y * (1 - s.y)};
    child.scale = {scale.x * s.x, scale.y * s.y};
    return child;
}

}  // namespace pelorin
