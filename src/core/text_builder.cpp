/*
 * Appends numbers to one growing string without a temporary string. Integers, and doubles that
 * round to less than 2^64, share the digit loop in AppendUnsigned; larger doubles and fixed
 * decimals go through std::to_chars. AppendFixed settles exact halves itself, since to_chars would
 * round them to even.
 */
#include "core/text_builder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace pelorin {

namespace {

// Exponent of the lowest set bit of a finite non-zero |value|: value = odd * 2^result.
int LowestBitExponent(double value) {
    // For 0.75 the mantissa is 0.75 and the exponent 0; scaled by 2^53 it has 51 trailing zero
    // bits, so the result is 0 - 53 + 51 = -2, matching 3 * 2^-2.
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    return exponent - 53 + std::countr_zero(bits);
}

}  // namespace

double TextBuilder::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double below = std::floor(value);
    double rest = value - below;  // exact
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    // Also holds below zero: -2.5 has floor -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

void TextBuilder::AppendSigned(std::int64_t value) {
    // Negated as unsigned because the smallest int64 has no positive counterpart and negating it
    // as signed would overflow.
    if (value < 0)
        AppendUnsigned(0 - static_cast<std::uint64_t>(value), true);
    else
        AppendUnsigned(static_cast<std::uint64_t>(value), false);
}

void TextBuilder::AppendUnsigned(std::uint64_t magnitude, bool negative) {
    // Filled from the back: at most 20 digits and a sign. The do-while lets 0 still write one
    // digit.
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--p = '-';
    text_.append(p, static_cast<std::size_t>(end - p));
}

TextBuilder& TextBuilder::Append(double value) {
    if (!std::isfinite(value)) {
        char buf[8];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        text_.append(buf, r.ptr);
        return *this;
    }
    double magnitude = RoundHalfEven(std::fabs(value));
    // Tested before the sign is written, so -0.3 becomes "0" and not "-0".
    if (magnitude == 0) {
        text_.push_back('0');
        return *this;
    }
    bool negative = value < 0;
    // Converting a double of 2^64 or more to uint64 is undefined, hence the separate path below.
    if (magnitude < 18446744073709551616.0) {  // 2^64
        AppendUnsigned(static_cast<std::uint64_t>(magnitude), negative);
        return *this;
    }
    char buf[320];
    char* p = buf;
    if (negative) *p++ = '-';
    auto r = std::to_chars(p, buf + sizeof buf, magnitude, std::chars_format::fixed, 0);
    text_.append(buf, r.ptr);
    return *this;
}

TextBuilder& TextBuilder::AppendFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 20);
    // Room for the longest case: a sign, 309 whole digits, the point and 21 decimals.
    char buf[360];
    if (!std::isfinite(value)) {
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        text_.append(buf, r.ptr);
        return *this;
    }
    // Only a value whose lowest bit is worth half the last decimal place ends in an exact 5 one
    // place further; every other value rounds the same whichever way ties go.
    bool tie = value != 0 && LowestBitExponent(value) == -(decimals + 1);
    if (!tie) {
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        text_.append(buf, r.ptr);
        return *this;
    }
    // One extra decimal prints the tie exactly; cutting its 5 and adding one to the last digit
    // kept rounds away from zero. With no decimals, 9.5 is cut to "9", turns into "0" with a carry
    // left over, and gets a "1" in front: "10".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals + 1);
    char* end = r.ptr - 1;     // drop the trailing 5
    if (decimals == 0) --end;  // and the point before it
    char* first = buf + (buf[0] == '-' ? 1 : 0);
    char* p = end;
    bool carry = true;
    while (carry && p > first) {
        --p;
        if (*p == '.') continue;
        if (*p == '9') {
            *p = '0';
        } else {
            ++*p;
            carry = false;
        }
    }
    std::size_t start = text_.size();
    text_.append(buf, end);
    // Inserted after any minus sign, so -9.5 gives "-10".
    if (carry) text_.insert(start + (first - buf), 1, '1');
    return *this;
}

}  // namespace pelorin
