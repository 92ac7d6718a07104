/*
 * Replaces ASCII digits in UTF-8 text with those of the chosen style and copies all other bytes
 * unchanged.
 */
#include "platform/localization/arabic_shaping.h"

namespace pelorin {

std::string ArabicShaping::Shape(const std::string& text, int digits) {
    char32_t zero;
    switch (digits) {
        case ArabicIndic: zero = U'\u0660'; break;
        case Persian: zero = U'\u06F0'; break;
        default: return text;
    }
    std::string out;
    // At worst each byte is a digit and becomes two.
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        // Both digit blocks lie in U+0600..U+06FF: two bytes each in UTF-8.
        char32_t cp = zero + static_cast<char32_t>(c - '0');
        // For example, '5' in ArabicIndic is U+0665, written as D9 A5.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace pelorin
