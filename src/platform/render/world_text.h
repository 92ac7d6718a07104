#pragma once
// A text placed in the world (the coin amounts rising from the end line, wheel labels).
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/text_anchor.h"

namespace pelorin {

class WorldText : public Component {
    PELORIN_COMPONENT_KIND(WorldText)

    std::string text;
    std::string font = "default";
    float size = 0.5f;  // line height in world units before the transform's scale
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;  // where the origin sits on the text
    int sortingOrder = 0;
    // A ring round the glyphs, as wide as this fraction of the line height (0: none), so the
    // text reads on any background.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
};

}  // namespace pelorin
