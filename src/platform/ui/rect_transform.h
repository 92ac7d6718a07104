#pragma once
// The layout of an interface element inside its parent's rectangle, in the canvas's layout
// units (720 x 1280 for the portrait screen). The anchors are fractions of the parent's
// rectangle; the pivot is a fraction of the element's own. The anchored position is the
// transform's local x and y, so move tweens on the local position move the element, and the
// transform's scale scales it about the pivot. Rotation is left to drawing.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_frame.h"

namespace pelorin {

class RectTransform : public Component {
    PELORIN_COMPONENT_KIND(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span (the size when anchors meet)

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, leaving the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    RectFrame Frame() const;
    Rect ScreenRect() const { return Frame().ScreenRect(); }
    Vector2 Size() const;  // layout units

    // The layout frame of any object: the screen, a canvas, or the rectangles above it.
    static RectFrame FrameOf(const SceneObject& object);
    // The object's rectangle transform, added when it has none.
    static RectTransform& Of(SceneObject& object);
};

}  // namespace pelorin
