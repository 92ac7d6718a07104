#pragma once
// How much room a text takes when drawn, for layouts that fit a box to its text. The backend that
// draws texts installs the real measure on the engine's services; with none (a headless run
// without pictures) an estimate from the characters stands in.
#include <functional>
#include <string>

#include "platform/math.h"

namespace pelorin {

class Engine;

struct TextMeasure {
    // Width and height in layout units of `text` in `font` at `fontSize`, broken into lines no
    // wider than `maxWidth` (0 keeps each paragraph on one line).
    using Function = std::function<Vector2(const std::string& text, const std::string& font, float fontSize,
                                           float maxWidth)>;

    static Vector2 Measure(Engine& engine, const std::string& text, const std::string& font, float fontSize,
                           float maxWidth);
    // About half an em per Latin or Cyrillic letter, a full em per CJK character.
    static Vector2 Estimate(const std::string& text, float fontSize, float maxWidth);
};

}  // namespace pelorin
