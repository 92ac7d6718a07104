#pragma once
// The root of a screen-space interface. Its rectangle is the whole screen; its children are laid
// out in units of the reference size (the portrait 720 x 1280), scaled to fit the screen.
// Canvases draw in sorting order, higher on top; a nested canvas with overrideSorting draws
// in its own order instead of its parent's.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_frame.h"

namespace pelorin {

class Canvas : public Component {
    PELORIN_COMPONENT_KIND(Canvas)

    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceSize{720, 1280};

    float ScaleFactor() const;  // screen pixels per layout unit
    RectFrame RootFrame() const;
    bool IsRoot() const;        // no canvas above it
    bool DrawsOnItsOwn() const { return IsRoot() || overrideSorting; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelorin
