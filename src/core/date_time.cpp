/*
 * Converts between a microsecond count since 1970 and calendar fields, and between those fields
 * and saved text. Reading goes from text through range checks to FromParts and DaysFromCivil;
 * writing goes through ToCivil and CivilFromDays to padded digits. The single count is the only
 * state, so the field getters each recompute the whole calendar date.
 */
#include "core/date_time.h"

#include <cmath>
#include <limits>

namespace pelorin {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080
    // - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // belongs to era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days so that the last day of an era stays in its last year:
    // doe 146096 gives 145999 / 365 = 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula of DaysFromCivil with March as month 0: doy 31 gives mp 1 and day
    // 1, which is April 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds down where plain division would round toward zero: -1 by 86400 gives -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

void AppendDigits(std::string& out, std::int64_t value, int width) {
    char buf[24];
    int n = 0;
    bool negative = value < 0;
    // Negated as unsigned, because the most negative 64-bit value has no positive counterpart. The
    // sign is not counted in the width, so -5 at width 4 becomes "-0005".
    std::uint64_t v =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < width) buf[n++] = '0';
    if (negative) out.push_back('-');
    while (n > 0) out.push_back(buf[--n]);
}

// Reads between `minDigits` and `maxDigits` decimal digits.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    // Stops at maxDigits and leaves further digits unread, so "123/" read with a limit of 2 gives
    // 12 and the following Expect fails on the 3.
    int n = 0;
    value = 0;
    while (pos < text.size() && n < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    return n >= minDigits;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Beyond what the microsecond count holds there is no meaningful moment; keep to the ends.
    constexpr double limit = 9.2e12;
    // NaN must go first: it compares false with both limits and would reach the integer cast,
    // where its result is undefined. It becomes the 1970 epoch, while infinities are caught by the
    // limits.
    if (std::isnan(seconds)) seconds = 0;
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    return FromUnixMicroseconds(static_cast<std::int64_t>(std::floor(seconds * 1e6)));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = DaysFromCivil(year, month, day);
    // Time fields are simply added up, so hour 24 lands on the next day's midnight.
    std::int64_t secs = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return FromUnixMicroseconds(secs * kMicrosPerSecond);
}

DateTime::Civil DateTime::ToCivil() const {
    // Floored at both levels so that rest stays within 0..86399 before 1970 too: -1 microsecond
    // gives second -1, day -1 and rest 86399, which is 12/31/1969 23:59:59.
    std::int64_t secs = FloorDiv(micros_, kMicrosPerSecond);
    std::int64_t days = FloorDiv(secs, kSecondsPerDay);
    std::int64_t rest = secs - days * kSecondsPerDay;
    Civil c{};
    std::int64_t y = 0;
    CivilFromDays(days, y, c.month, c.day);
    c.year = static_cast<int>(y);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

int DateTime::Year() const {
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}
int DateTime::Hour() const {
    return ToCivil().hour;
}
int DateTime::Minute() const {
    return ToCivil().minute;
}
int DateTime::Second() const {
    return ToCivil().second;
}

std::string DateTime::ToSavedText() const {
    Civil c = ToCivil();
    std::string out;
    out.reserve(19);
    AppendDigits(out, c.month, 2);
    out.push_back('/');
    AppendDigits(out, c.day, 2);
    out.push_back('/');
    AppendDigits(out, c.year, 4);
    out.push_back(' ');
    AppendDigits(out, c.hour, 2);
    out.push_back(':');
    AppendDigits(out, c.minute, 2);
    out.push_back(':');
    AppendDigits(out, c.second, 2);
    return out;
}

std::optional<DateTime> DateTime::TryParseSavedText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/')) return std::nullopt;
    if (!ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/')) return std::nullopt;
    // Exactly four digits; a fifth would fail the blank test that follows.
    if (!ReadNumber(text, pos, 4, 4, year)) return std::nullopt;
    if (pos < text.size()) {
        if (!IsBlank(text[pos])) return std::nullopt;
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':')) return std::nullopt;
        if (!ReadNumber(text, pos, 2, 2, minute)) return std::nullopt;
        // Seconds may be left out and stay 0, but anything after the minutes has to begin with a
        // colon and two digits.
        if (pos < text.size() && (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, second)))
            return std::nullopt;
        if (pos != text.size()) return std::nullopt;
    }
    // The month range is tested before DaysInMonth, which uses the month as an array index.
    // 02/29/2000 passes, while 02/29/1900 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromParts(year, month, day, hour, minute, second);
}

}  // namespace pelorin
