#pragma once
// Splits one line of text into runs that can each be shaped on their own: a run has one font
// (the first of the font chain that has its letters; no single font covers every language the
// game speaks) and one direction. Runs come back in the order they appear on screen, left to
// right, after the bidirectional algorithm has placed right-to-left stretches; the text of a
// right-to-left run stays in logical order, for the shaper to lay out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

struct TextRun {
    std::u32string text;
    int font = 0;
    bool rightToLeft = false;
    const char* script = "Latn";  // ISO 15924 code for the shaper
    bool operator==(const TextRun& o) const {
        return text == o.text && font == o.font && rightToLeft == o.rightToLeft &&
               std::string_view(script) == std::string_view(o.script);
    }
};

class TextRuns {
public:
    // Whether font `font` (0 = first of the chain) has a glyph for `c`.
    using GlyphTest = std::function<bool(int font, char32_t c)>;

    static std::vector<TextRun> Split(std::u32string_view line, int fontCount, const GlyphTest& hasGlyph);
    // True when the line's first strong letter reads right to left.
    static bool StartsRightToLeft(std::u32string_view line);
    static const char* ScriptOf(std::u32string_view text);
};

}  // namespace pelorin
