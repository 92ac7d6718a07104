#pragma once
// Base of everything an interface draws: a colour, and whether the pointer can hit it. A graphic
// is laid out by the RectTransform of its object and drawn only under a canvas.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class RectTransform;

class Graphic : public Component {
    PELORIN_COMPONENT_KIND(Graphic)

    Color color = Color::White();
    bool raycastTarget = true;  // takes pointer hits (and hides what lies below from them)

    RectTransform* GetRectTransform() const;
};

}  // namespace pelorin
