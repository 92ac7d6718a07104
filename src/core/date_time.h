#pragma once
// A moment in UTC to the microsecond, and its saved text form: month/day/year
// hours:minutes:seconds with fixed digits ("03/01/2024 09:05:07"). Writing and reading use no
// locale, so a text saved under one language and region reads back the same under any other.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelorin {

class DateTime {
public:
    constexpr DateTime() = default;

    static DateTime FromUnixSeconds(double seconds);
    static constexpr DateTime FromUnixMicroseconds(std::int64_t micros) {
        DateTime t;
        t.micros_ = micros;
        return t;
    }
    // The fields are taken as given; TryParseSavedText is the checked way in.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);

    std::int64_t UnixMicroseconds() const { return micros_; }
    double UnixSeconds() const { return static_cast<double>(micros_) / 1e6; }

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Seconds from `earlier` to this moment, negative when `earlier` is later.
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(micros_ - earlier.micros_) / 1e6;
    }

    // "MM/dd/yyyy HH:mm:ss"; the fraction of the second is dropped.
    std::string ToSavedText() const;
    // Reads "M/d/yyyy", optionally followed by " H:mm" or " H:mm:ss" (surrounding blanks allowed).
    // A date alone is midnight. Anything else, or an impossible date or time, answers nothing.
    static std::optional<DateTime> TryParseSavedText(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year, month, day, hour, minute, second;
    };
    Civil ToCivil() const;

    std::int64_t micros_ = 0;  // since 1970-01-01 00:00:00 UTC
};

}  // namespace pelorin
