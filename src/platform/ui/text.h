#pragma once
// A line or block of interface text inside its rectangle.
#include <string>

#include "platform/render/text_anchor.h"
#include "platform/ui/graphic.h"

namespace pelorin {

class Text : public Graphic {
    PELORIN_COMPONENT_KIND(Text)

    std::string text;
    std::string font = "default";
    float fontSize = 32;  // layout units
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace pelorin
