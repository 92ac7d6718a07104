/*
 * Measures text with the backend's function when one is installed, and otherwise estimates it from
 * character widths. The estimate ignores the font and word boundaries, so its line breaks can
 * differ from the drawn ones.
 */
#include "platform/ui/text_measure.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace pelorin {

Vector2 TextMeasure::Measure(Engine& engine, const std::string& text, const std::string& font, float fontSize,
                             float maxWidth) {
    const Function& measure = engine.GetServices().measureText;
    return measure ? measure(text, font, fontSize, maxWidth) : Estimate(text, fontSize, maxWidth);
}

Vector2 TextMeasure::Estimate(const std::string& text, float fontSize, float maxWidth) {
    constexpr float kLineHeight = 1.2f;
    if (text.empty()) return {0, 0};
    int lines = 1;
    float widest = 0, line = 0;
    auto endLine = [&] {
        if (maxWidth > 0 && line > maxWidth) {
            lines += static_cast<int>(std::ceil(line / maxWidth)) - 1;
            line = maxWidth;
        }
        widest = std::max(widest, line);
        line = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 length, so a character counts once however many bytes it
        // has.
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == '\n') {
            endLine();
            ++lines;
        } else {
            // Three-byte sequences from U+2E80 on are the wide CJK characters and their signs.
            bool wide = length >= 3 && !(c == 0xE2 && i + 1 < text.size() &&
                                         static_cast<unsigned char>(text[i + 1]) < 0xBA);
            // At size 20 the ellipsis U+2026 (E2 80 A6) is narrow and adds 11, while U+4E2D (E4 B8
            // AD) is wide and adds 20.
            line += fontSize * (wide ? 1.0f : 0.55f);
        }
        i += static_cast<std::size_t>(length);
    }
    // The last line has no newline to close it; after a trailing newline this closes an empty
    // line, which still adds height.
    endLine();
    return {widest, lines * fontSize * kLineHeight};
}

}  // namespace pelorin
