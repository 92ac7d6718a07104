#pragma once
// One step of interface layout: an element's rectangle in its own layout units and the map from
// those units to screen pixels (origin lower-left, y up). Scaling an element scales it and its
// children about its pivot.
#include "platform/math.h"

namespace pelorin {

class RectTransform;

struct RectFrame {
    Rect rect;                 // layout units
    Vector2 offset{0, 0};      // screen = offset + p * scale
    Vector2 scale{1, 1};

    Vector2 ToScreen(Vector2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
    Rect ToScreen(Rect r) const;
    Rect ScreenRect() const { return ToScreen(rect); }

    // A frame covering a screen of w x h pixels, `unitScale` pixels per layout unit.
    static RectFrame Root(float width, float height, float unitScale = 1);
    // The frame of a child laid out by `rt` (and its transform's scale) inside this one.
    RectFrame Child(const RectTransform& rt) const;
};

}  // namespace pelorin
