// Force-included into every web translation unit. The web toolchain's library
// (libc++ 13) declares the floating-point std::to_chars/from_chars but ships no
// definition; these fill the gap on top of the C library. Output round-trips
// exactly; the shortest form may pick another notation than the desktop's.
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace pelorin_web_compat {

// Copies finished text into the caller's range with no terminating zero, as to_chars promises. A
// negative n is snprintf's error result; that and a text longer than the range both report
// value_too_large with ptr at last, and nothing is written.
inline std::to_chars_result Put(char* first, char* last, const char* text, int n) {
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
}

// Raises the precision until the text reads back as the same double; 17 significant digits are
// enough for a finite one. For 0.25, one digit gives "0.2", which reads back differently, and two
// give "0.25", which ends the loop.
inline std::to_chars_result Shortest(char* first, char* last, double v) {
    char buf[64];
    int n = 0;
    // Whole numbers under 1e15 are printed in full, since %g would turn 100000 into "1e+05".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        n = std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        for (int p = 1; p <= 17; ++p) {
            n = std::snprintf(buf, sizeof buf, "%.*g", p, v);
            // Infinity and NaN leave on the first pass: NaN equals nothing, so the read-back test
            // alone would not stop the loop for it.
            if (!std::isfinite(v) || std::strtod(buf, nullptr) == v) break;
        }
    }
    return Put(first, last, buf, n);
}

inline std::to_chars_result Format(char* first, char* last, double v, std::chars_format fmt, int precision) {
    char buf[400];
    const char* format = fmt == std::chars_format::fixed        ? "%.*f"
                       : fmt == std::chars_format::scientific ? "%.*e"
                       : fmt == std::chars_format::hex        ? "%.*a"
                                                              : "%.*g";
    int n = std::snprintf(buf, sizeof buf, format, precision, v);
    return Put(first, last, buf, n);
}

inline std::from_chars_result Parse(const char* first, const char* last, double& value) {
    // No leading blanks or '+', as the standard's parser; strtod needs a terminated copy.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    std::string copy(first, last);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE must
    // be wiped first.
    errno = 0;
    double v = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    // `end` points into the copy, so its offset is carried over to the caller's text: "12x" gives
    // offset 2 and stops at the x.
    const char* stop = first + (end - copy.c_str());
    // Out of range still reports where the number ended, but leaves `value` as it was.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}

}  // namespace pelorin_web_compat

namespace std {
inline to_chars_result to_chars(char* f, char* l, double v) { return pelorin_web_compat::Shortest(f, l, v); }
inline to_chars_result to_chars(char* f, char* l, float v) { return pelorin_web_compat::Shortest(f, l, v); }
inline to_chars_result to_chars(char* f, char* l, double v, chars_format fmt) {
    return fmt == chars_format::general ? pelorin_web_compat::Shortest(f, l, v)
                                        : pelorin_web_compat::Format(f, l, v, fmt, 6);
}
inline to_chars_result to_chars(char* f, char* l, double v, chars_format fmt, int precision) {
    return pelorin_web_compat::Format(f, l, v, fmt, precision);
}
inline to_chars_result to_chars(char* f, char* l, float v, chars_format fmt, int precision) {
    return pelorin_web_compat::Format(f, l, v, fmt, precision);
}
inline from_chars_result from_chars(const char* f, const char* l, double& v, chars_format = chars_format::general) {
    return pelorin_web_compat::Parse(f, l, v);
}
inline from_chars_result from_chars(const char* f, const char* l, float& v, chars_format = chars_format::general) {
    // Parsed as a double first; v is written only on success, so a refused text keeps the caller's
    // value.
    double d = 0;
    auto r = pelorin_web_compat::Parse(f, l, d);
    if (r.ec == errc()) v = static_cast<float>(d);
    return r;
}
}  // namespace std
#endif
