/*
 * Pins down how TextBuilder writes numbers. Append rounds a double to a whole number with halves
 * going to the even neighbour, while AppendFixed keeps the given decimals and sends halves away
 * from zero. Neither may follow the C or C++ locale. One builder serves all cases of a test, so
 * each starts with Clear.
 */
#include "core/text_builder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace pelorin {
namespace {

TEST(TextBuilder, WholeNumbersRoundHalvesToEven) {
    struct Case {
        double value;
        const char* text;
    };
    // Notable rows: -0.4 loses its sign; 0.49999999999999994 is the double just below a half,
    // which adding 0.5 and cutting off would turn into 1; 1e20 does not fit a 64-bit integer.
    const Case cases[] = {
        {2.5, "2"},
        {3.5, "4"},
        {-2.5, "-2"},
        {-3.5, "-4"},
        {0.0, "0"},
        {-0.4, "0"},
        {999.5, "1000"},
        {998.5, "998"},
        {0.49999999999999994, "0"},
        {1.5, "2"},
        {-7.6, "-8"},
        {4503599627370495.5, "4503599627370496"},
        {1e20, "100000000000000000000"},
        {-1e22, "-10000000000000000000000"},
    };
    TextBuilder b;
    for (const Case& c : cases) {
        b.Clear().Append(c.value);
        EXPECT_EQ(b.ToString(), c.text) << c.value;
    }
    EXPECT_EQ(b.Clear().Append(2.5f).Append('/').Append(-12).Append(7u).ToString(), "2/-127");
}

TEST(TextBuilder, FixedDecimalsAreExactWithHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The case 0.25 with one decimal tells the two rules apart: halves to even would give 0.2.
    const Case
        cases[] =
            {
                {12.3456, 3, "12.346"},    {5.3, 3, "5.300"},
                {0.0625, 3, "0.063"},  // an exact half of the last place
                {-0.0625, 3, "-0.063"},    {0.1875, 3, "0.188"},
                {1.0005, 3, "1.000"},  // stored just below the half
                {999.9999, 3, "1000.000"}, {9.5, 0, "10"},
                {-99.5, 0, "-100"},        {0.25, 1, "0.3"},
                {1000, 3, "1000.000"},
            };
    TextBuilder b;
    for (const Case& c : cases) {
        b.Clear().AppendFixed(c.value, c.decimals);
        EXPECT_EQ(b.ToString(), c.text) << c.value;
    }
}

// A numpunct that writes a comma for the decimal point and groups thousands.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit, means groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TextBuilder, IgnoresTheLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Copied at once, since a later setlocale call may overwrite the returned text.
    std::string cPrevious = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the machine has it
    TextBuilder b;
    b.AppendFixed(12345.3456, 3).Append(' ').Append(1234567.0);
    // Both locales are restored before the check, so a failure leaves nothing changed for later
    // tests.
    std::setlocale(LC_ALL, cPrevious.c_str());
    std::locale::global(previous);
    EXPECT_EQ(b.ToString(), "12345.346 1234567");
}

}  // namespace
}  // namespace pelorin
