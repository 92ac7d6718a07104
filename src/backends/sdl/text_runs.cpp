/*
 * Works on one line through arrays with one entry per character: FriBidi gives direction levels,
 * the hasGlyph test gives fonts, and neighbours equal in both are joined into spans. The spans are
 * still in logical order until they are reversed level by level into screen order, and then they
 * become TextRuns. Nothing is kept between calls, so the results depend on the arguments and the
 * caller's glyph test alone.
 */
#include "backends/sdl/text_runs.h"

#include <fribidi.h>

#include <algorithm>

namespace pelorin {

namespace {

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsArabic(char32_t c) {
    return InRange(c, 0x0600, 0x06FF) || InRange(c, 0x0750, 0x077F) || InRange(c, 0x08A0, 0x08FF) ||
           InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF);
}

// Spaces, punctuation and combining marks stay in the run they follow, so "你好，世界" or
// "Hello, world" is not cut at every comma.
bool FollowsNeighbour(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_WS || type == FRIBIDI_TYPE_ON || type == FRIBIDI_TYPE_CS ||
           type == FRIBIDI_TYPE_ES || type == FRIBIDI_TYPE_ET || type == FRIBIDI_TYPE_BN ||
           type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_SS || type == FRIBIDI_TYPE_BS;
}

}  // namespace

// The first character that falls in a listed range decides for the whole run, so a kanji followed
// by kana gives "Hani". Digits, spaces and punctuation outside the ranges are passed over, and a
// run of nothing else is "Latn". The results are string literals, so TextRun can keep the bare
// pointer.
const char* TextRuns::ScriptOf(std::u32string_view text) {
    for (char32_t c : text) {
        if (IsArabic(c)) return "Arab";
        if (InRange(c, 0x3040, 0x309F)) return "Hira";
        if (InRange(c, 0x30A0, 0x30FF) || InRange(c, 0x31F0, 0x31FF)) return "Kana";
        if (InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0xF900, 0xFAFF))
            return "Hani";
        if (InRange(c, 0xAC00, 0xD7AF)) return "Hang";
        if (InRange(c, 0x0400, 0x052F)) return "Cyrl";
        if (InRange(c, 0x0370, 0x03FF)) return "Grek";
    }
    return "Latn";
}

// Digits, spaces and punctuation are skipped because they are not letters to FriBidi: "12 " before
// a Hebrew word still gives true. A line without letters counts as left to right.
bool TextRuns::StartsRightToLeft(std::u32string_view line) {
    for (char32_t c : line) {
        FriBidiCharType t = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
        if (FRIBIDI_IS_LETTER(t)) return FRIBIDI_IS_RTL(t);
    }
    return false;
}

std::vector<TextRun> TextRuns::Split(std::u32string_view line, int fontCount, const GlyphTest& hasGlyph) {
    std::vector<TextRun> runs;
    const int n = static_cast<int>(line.size());
    if (n == 0) return runs;

    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // A neutral start value asks FriBidi to find the paragraph's direction from the text and write
    // it back here; the trailing spaces below need the result.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
        std::fill(levels.begin(), levels.end(), 0);
    // Trailing spaces take the paragraph's level, as at the end of any line.
    FriBidiLevel baseLevel = FRIBIDI_DIR_TO_LEVEL(base);
    for (int i = n - 1; i >= 0 && (types[i] == FRIBIDI_TYPE_WS || types[i] == FRIBIDI_TYPE_BN); --i)
        levels[i] = baseLevel;

    std::vector<int> fonts(n, 0);
    int current = -1;
    for (int i = 0; i < n; ++i) {
        char32_t c = line[i];
        // A neutral character stays with the current font if that font can draw it; other
        // characters search the chain from its start. With a Latin font 0 and a Chinese font 1,
        // "你, a" gives 1, 1, 1, 0 when font 1 has the comma and space. A combining mark stays even
        // without a glyph, since a run of its own would part it from its letter.
        int pick = -1;
        if (current >= 0 && FollowsNeighbour(types[i]) &&
            (types[i] == FRIBIDI_TYPE_NSM || hasGlyph(current, c)))
            pick = current;
        for (int f = 0; pick < 0 && f < fontCount; ++f)
            if (hasGlyph(f, c)) pick = f;
        if (pick < 0) pick = current >= 0 ? current : 0;  // no font has it: the first draws its box
        fonts[i] = current = pick;
    }

    struct Span {
        int start, end, font;
        FriBidiLevel level;
    };
    std::vector<Span> spans;
    for (int i = 0; i < n; ++i) {
        if (!spans.empty() && spans.back().font == fonts[i] && spans.back().level == levels[i])
            spans.back().end = i + 1;
        else
            spans.push_back({i, i + 1, fonts[i], levels[i]});
    }
    // Visual order: from the highest level down to the lowest odd one, reverse every stretch of
    // spans at that level or above.
    int highest = 0, lowestOdd = 1000;
    for (const Span& s : spans) {
        highest = std::max(highest, static_cast<int>(s.level));
        if (s.level % 2) lowestOdd = std::min(lowestOdd, static_cast<int>(s.level));
    }
    // Spans A, B, C, D at levels 0, 1, 2, 1 show the steps: level 2 reverses C alone, level 1
    // reverses B to D, and the screen order is A, D, C, B. With no odd level lowestOdd stays 1000
    // and the loop does not run.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < spans.size();) {
            if (spans[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < spans.size() && spans[j].level >= level) ++j;
            std::reverse(spans.begin() + static_cast<long>(i), spans.begin() + static_cast<long>(j));
            i = j;
        }
    }
    for (const Span& s : spans) {
        TextRun r;
        // Only the spans have moved, so start and end still index the logical line.
        r.text = std::u32string(line.substr(s.start, s.end - s.start));
        r.font = s.font;
        r.rightToLeft = s.level % 2 == 1;
        r.script = ScriptOf(r.text);
        runs.push_back(std::move(r));
    }
    return runs;
}

}  // namespace pelorin
