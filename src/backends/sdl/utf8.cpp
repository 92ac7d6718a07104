/*
 * Converts between UTF-8 bytes and code points without stopping on bad input: what cannot be a
 * valid code point becomes U+FFFD in either direction. Decode takes the sequence length from the
 * lead byte and folds in the continuation bytes. Encode hands each code point to Append, which can
 * also be called alone to grow a string.
 */
#include "backends/sdl/utf8.h"

namespace pelorin {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // i + extra is the index of the last byte the sequence needs, so this check keeps the loop
        // below inside the text.
        if (i + extra >= n) {  // cut short at the end
            out.push_back(kReplacement);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3, and (3 << 6) | 0x29 gives
            // 0xE9.
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible start: E2 41 42 gives U+FFFD, A, B.
            ++i;
            continue;
        }
        // Overlong forms, surrogates and values past the last plane are not text.
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    // Runs before the length is chosen, so a replaced value takes the three-byte branch as EF BF
    // BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

}  // namespace pelorin
