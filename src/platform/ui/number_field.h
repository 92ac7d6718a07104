#pragma once
// A field showing a number the player changes with buttons beside it (the coca amount): its text
// and text colour are set by game code; the graphic's colour tints its background picture.
#include <string>

#include "platform/render/text_anchor.h"
#include "platform/ui/graphic.h"

namespace pelorin {

class NumberField : public Graphic {
    PELORIN_COMPONENT_KIND(NumberField)

    std::string text;
    Color textColor = Color::Black();
    std::string background;  // sprite name; empty draws no background
    std::string font = "default";
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool interactable = true;
};

}  // namespace pelorin
