/*
 * Checks the text forms of durations and UTC moments in Helper and DateTime. The clock of a
 * TestWorld is set to a known moment, written out as text and parsed back, under different locales
 * and across a century. Text that cannot be parsed gives an empty optional from the Try function,
 * while ParseUtcTimeString falls back to a fixed moment and logs the text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "persistence/helper.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

TEST(HelperConvertToTime, MinutesAndSecondsWithoutAnHourField) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes do not wrap at 60, and two digits are only the minimum width: 3600 seconds gives
    // "60:00", and 6000 / 60 = 100 gives "100:00".
    const Case cases[] = {{0, "00:00"},    {59, "00:59"},   {65, "01:05"},    {600, "10:00"},
                          {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}, {480, "08:00"}};
    for (const Case& c : cases) EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.text) << c.seconds;
}

TEST(HelperUtcTime, WritesTheClockAsAFixedTextDroppingTheFraction) {
    testing::TestWorld world;
    world.Clock().Set(DateTime::FromParts(2024, 3, 1, 9, 5, 7).UnixSeconds() + 0.75);
    // The fraction is cut, not rounded: 7.75 seconds is written as 07. The clock reading checked
    // next still has the 0.75.
    EXPECT_EQ(Helper::GetUtcTimeString(), "03/01/2024 09:05:07");
    EXPECT_DOUBLE_EQ(Helper::GetUtcTime().SecondsSince(DateTime::FromParts(2024, 3, 1, 9, 5, 7)),
                     0.75);
}

// With this facet a stream groups digits in threes, so the year 2023 would come out as "2.023" and
// no longer parse.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(HelperUtcTime, RoundTripsWhateverTheLocale) {
    testing::TestWorld world;
    // The locale takes ownership of the facet, so nothing here deletes it.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    std::string cPrevious = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the machine has it

    DateTime moment = DateTime::FromParts(2023, 12, 31, 23, 59, 59);
    world.Clock().Set(moment.UnixSeconds());
    std::string text = Helper::GetUtcTimeString();
    auto back = Helper::TryParseUtcTimeString(text);

    // Both locales are restored before any assertion, since a failing ASSERT leaves the function
    // and would pass the changed locale on to later tests.
    std::setlocale(LC_ALL, cPrevious.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text, "12/31/2023 23:59:59");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, moment);
}

TEST(HelperUtcTime, RoundTripsAcrossTheCalendar) {
    // Every 1000003 seconds (about 11.6 days) over a century, leap days and year ends included.
    DateTime start = DateTime::FromParts(1970, 1, 1);
    // The step is 11 days plus 13:46:43, so the time of day shifts along with the date. The
    // counter needs 64 bits because 3.2 billion does not fit in a 32-bit int.
    for (std::int64_t s = 0; s < 3'200'000'000; s += 1'000'003) {
        DateTime t = DateTime::FromUnixMicroseconds(start.UnixMicroseconds() + s * 1'000'000);
        auto back = DateTime::TryParseSavedText(t.ToSavedText());
        ASSERT_TRUE(back.has_value()) << t.ToSavedText();
        ASSERT_EQ(*back, t) << t.ToSavedText();
    }
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29, 12).ToSavedText(), "02/29/2024 12:00:00");
}

TEST(HelperUtcTime, NeverIsMidnightOfTheFirstOf2000) {
    auto never = Helper::TryParseUtcTimeString(Helper::NeverTimeString);
    ASSERT_TRUE(never.has_value());
    // 30 years with 7 leap days make 10957 days, and 10957 * 86400 = 946684800 seconds.
    EXPECT_EQ(never->UnixMicroseconds(), 946684800LL * 1'000'000);
    testing::TestWorld world;
    // The world's starting clock must lie more than 25 years after this moment, so that "never"
    // reads as long ago.
    EXPECT_GT(Helper::GetUtcTime().SecondsSince(*never), 8.0e8);
}

TEST(HelperUtcTime, ReadsLooserWrittenFormsAndRefusesDamagedOnes) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Single digits, outer spaces and missing seconds or time are accepted. The order is month
    // first, the year needs four digits, and the day must exist: February 29 passes for 2024 but
    // not for 2023.
    const Case cases[] = {
        {"3/1/2024 9:05:07", true},
        {" 03/01/2024 09:05 ", true},
        {"02/29/2024", true},
        {"", false},
        {"garbage", false},
        {"13/01/2024 00:00:00", false},
        {"02/29/2023", false},
        {"04/31/2024", false},
        {"2024-03-01 09:05:07", false},
        {"03/01/2024 24:00:00", false},
        {"03/01/2024 09:60:00", false},
        {"03/01/2024 09:05:07 PM", false},
        {"03/01/24", false},
        {"03/01/2024T09:05:07", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper::TryParseUtcTimeString(c.text).has_value(), c.valid) << c.text;
    EXPECT_EQ(Helper::TryParseUtcTimeString("3/1/2024 9:05:07"),
              DateTime::FromParts(2024, 3, 1, 9, 5, 7));

    testing::TestWorld world;
    // The fallback is the same moment as the "never" text, so callers get a usable time even from
    // damaged input.
    EXPECT_EQ(Helper::ParseUtcTimeString("not a time"),
              *Helper::TryParseUtcTimeString("01/01/2000"));
    EXPECT_TRUE(world.Logs().ContainsSubstring("not a time"));
}

// A damaged time text from the store reaches the log escaped and cut: no terminal control
// sequence, no line break, no flood.
TEST(HelperUtcTime, ADamagedTextReachesTheLogEscapedAndCut) {
    pelorin::testing::TestWorld world;
    std::string stored = "\x1b[2J\nPlayerCoins=0\r" + std::string(5000, '9');
    Helper::ParseUtcTimeString(stored);
    // Exactly one line is expected, which also keeps the index below in range.
    ASSERT_EQ(world.Logs().Lines().size(), 1u);
    const std::string& line = world.Logs().Lines()[0].text;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // The doubled backslashes stand for literal ones: the log must spell out the escapes as
    // visible characters.
    EXPECT_NE(line.find("\\x1b[2J\\nPlayerCoins=0\\r"), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u);
}

}  // namespace
}  // namespace pelorin
