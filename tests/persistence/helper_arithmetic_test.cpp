/*
 * Checks arithmetic on amounts held as a value and a unit, where each unit is worth 1000 of the
 * one below, so 5.3 at unit 1 is 5300. Addition, subtraction, comparison, product and quotient are
 * run through tables of cases, followed by the two normalising helpers they can be compared with.
 * Most helpers change their arguments or fill output arguments, so the tests pass copies and read
 * those back. The later cases feed in infinities, not-a-number and extreme units, which must end
 * in finite amounts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/helper.h"

namespace pelorin {
namespace {

struct Amount {
    double value;
    int unit;
};

// The unit must match exactly, while the value may differ by the few last-place steps that
// EXPECT_DOUBLE_EQ allows, since scaling by 1000 rounds.
void ExpectAmount(Amount got, Amount want, const char* what) {
    EXPECT_EQ(got.unit, want.unit) << what;
    EXPECT_DOUBLE_EQ(got.value, want.value) << what;
}

TEST(HelperAddValue, ScalesTheSmallerUnitAndNormalisesUpwards) {
    struct Case {
        Amount start, add, result;
        const char* what;
    };
    // The sum is formed in the larger of the two units and then moved up while it exceeds 1000.
    // For 1 + 5e8 at unit 0, 500000001 is divided by 1000 twice and gives 500.000001 at unit 2.
    // For the pair two units apart, 1 at unit 0 is 0.000001 at unit 2.
    const Case cases[] = {
        {.start = {999, 0}, .add = {2, 0}, .result = {1.001, 1}, .what = "crossing 1000 moves up a unit"},
        {.start = {998, 0}, .add = {2, 0}, .result = {1000, 0}, .what = "exactly 1000 stays"},
        {.start = {5, 1}, .add = {300, 0}, .result = {5.3, 1}, .what = "smaller addend scaled down"},
        {.start = {300, 0}, .add = {5, 1}, .result = {5.3, 1}, .what = "smaller balance scaled down"},
        {.start = {1000, 0}, .add = {1000, 0}, .result = {2, 1}, .what = "2000"},
        {.start = {1, 0}, .add = {5e8, 0}, .result = {500.000001, 2}, .what = "several units at once"},
        {.start = {999.9995, 2}, .add = {1, 0}, .result = {999.999501, 2}, .what = "two units apart"},
        {.start = {0, 0}, .add = {0, 0}, .result = {0, 0}, .what = "nothing"},
    };
    for (const Case& c : cases) {
        Amount a = c.start;
        Helper::AddValue(a.value, a.unit, c.add.value, c.add.unit);
        ExpectAmount(a, c.result, c.what);
    }

    double v = 1;
    int u = 0;
    // Nine units down, 1 shrinks to 1e-27, far below the last place of a double near 1, so the sum
    // is exactly the larger amount.
    Helper::AddValue(v, u, 1, 9);
    EXPECT_EQ(v, 1.0);  // exactly: the smaller amount vanishes
    EXPECT_EQ(u, 9);
}

TEST(HelperAddValue, TimesMultipliesTheAddendBeforeScaling) {
    double v = 10;
    int u = 1;
    Helper::AddValue(v, u, 2, 0, 500.0);  // 1000 at unit 0 = 1 at unit 1
    EXPECT_EQ(u, 1);
    EXPECT_DOUBLE_EQ(v, 11);
    // The balance is still 11 at unit 1 from the step above, which is 0.011 at unit 2. The sum
    // 1000.011 passes 1000 and becomes 1.000011 at unit 3.
    Helper::AddValue(v, u, 0.5, 2, 2000.0);  // 1000 at unit 2, normalised to 1 at unit 3
    EXPECT_EQ(u, 3);
    EXPECT_DOUBLE_EQ(v, 1.000011);
}

TEST(HelperMinusValue, NeverGoesBelowZeroAndEndsInNormalForm) {
    struct Case {
        Amount from, minus, result;
        const char* what;
    };
    // The cut-off lies between five and six units. Five apart, 999 scales to 9.99e-13 and still
    // changes the fifth-to-last digits of 5; six apart, it is dropped. For 2 - 1 at unit 1, the
    // difference is written as 1000 at unit 0, the same amount, because only values above 1000
    // move up.
    const Case cases[] = {
        {.from = {5, 2}, .minus = {1, 2}, .result = {4, 2}, .what = "same unit"},
        {.from = {1, 2}, .minus = {2, 1}, .result = {998, 1}, .what = "borrows a unit"},
        {.from = {3, 1}, .minus = {5, 1}, .result = {0, 0}, .what = "below zero"},
        {.from = {5, 1}, .minus = {1, 2}, .result = {0, 0}, .what = "larger unit subtracted"},
        {.from = {5, 7}, .minus = {999, 1}, .result = {5, 7},
         .what = "more than five units smaller is ignored"},
        {.from = {5, 6}, .minus = {999, 1}, .result = {4.999999999999001, 6},
         .what = "five units smaller still counts"},
        {.from = {2, 1}, .minus = {1, 1}, .result = {1000, 0}, .what = "exactly 1000 stays at unit 0"},
        {.from = {0.5, 2}, .minus = {0, 2}, .result = {500, 1}, .what = "below 1 is brought down a unit"},
        {.from = {5, 2}, .minus = {5, 2}, .result = {0, 0}, .what = "all of it"},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that both outputs are written, even when the result is zero.
        Amount out{-1, -1};
        Helper::MinusValue(c.from.value, c.from.unit, c.minus.value, c.minus.unit, out.value,
                           out.unit);
        ExpectAmount(out, c.result, c.what);
    }
}

TEST(HelperCompare, UnitDecidesBeforeValue) {
    struct Case {
        Amount first, second;
        bool equalOrSmaller;  // second <= first
    };
    // Comparing units first is right only for amounts in normal form. 0.5 at unit 1 is worth 500,
    // yet 900 at unit 0 counts as the smaller one because its unit is lower.
    const Case cases[] = {
        {{999, 0}, {1, 1}, false},
        {{7, 1}, {7, 1}, true},
        {{7, 1}, {7.5, 1}, false},
        {{8, 1}, {7.5, 1}, true},
        {{1, 2}, {999, 1}, true},
        {{0.5, 1}, {900, 0}, true},  // not in normal form: the unit still decides
        {{0, 0}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        bool eos =
            Helper::IsEqualOrSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit);
        bool smaller =
            Helper::IsSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit);
        EXPECT_EQ(eos, c.equalOrSmaller) << c.first.value << "@" << c.first.unit << " vs "
                                         << c.second.value << "@" << c.second.unit;
        // The two calls are exact opposites: the first asks whether second <= first, the other
        // whether first < second. Equal amounts therefore give true and false.
        EXPECT_EQ(smaller, !eos);
    }
}

TEST(HelperNormalise, UpwardsAndDownwards) {
    struct Case {
        Amount start;
        Amount up, down;
    };
    // FixUnit only moves up and FixNumber only moves down. FixNumber does not stop at the first
    // value above 1: 0.5 at unit 2 passes 500 at unit 1 and ends as 500000 at unit 0. Zero goes
    // straight down to unit 0.
    const Case cases[] = {
        {{1000, 0}, {1000, 0}, {1000, 0}}, {{1000.5, 0}, {1.0005, 1}, {1000.5, 0}},
        {{0.5, 2}, {0.5, 2}, {500000, 0}}, {{5, 0}, {5, 0}, {5, 0}},
        {{0, 40}, {0, 40}, {0, 0}},        {{2.5e9, 1}, {2.5, 4}, {2.5e9, 1}},
    };
    for (const Case& c : cases) {
        Amount up = c.start, down = c.start;
        // FixUnit returns the new unit and FixNumber the new value, and both also update their
        // arguments.
        EXPECT_EQ(Helper::FixUnit(up.value, up.unit), c.up.unit);
        ExpectAmount(up, c.up, "FixUnit");
        EXPECT_DOUBLE_EQ(Helper::FixNumber(down.value, down.unit), c.down.value);
        ExpectAmount(down, c.down, "FixNumber");
    }

    float f = 0.25f;
    int u = 1;
    EXPECT_EQ(Helper::FixNumber(f, u), 250.0f);
    EXPECT_EQ(u, 0);
    f = 2500.0f;
    // The unit is 0 here, left by the call above, so one step up gives 1.
    EXPECT_EQ(Helper::FixUnit(f, u), 1);
    EXPECT_EQ(f, 2.5f);
}

TEST(HelperNormalise, DamagedAmountsEndTheLoops) {
    double v = std::numeric_limits<double>::infinity();
    int u = 0;
    // Infinity divided by 1000 is still infinity, so a loop that waits for a value of at most 1000
    // would never end.
    Helper::FixUnit(v, u);
    EXPECT_EQ(u, 0);
    v = 5;
    u = -3;
    Helper::FixNumber(v, u);
    EXPECT_EQ(u, -3);
}

// Nothing an operation returns is not-a-number or infinite, and no unit wraps around: a refused
// addition keeps the amount it had; a product or quotient that overflows counts as zero.
TEST(HelperNormalise, NoOperationMakesANonFiniteAmountOrWrapsTheUnit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int top = std::numeric_limits<int>::max();
    struct Add {
        Amount start;
        double add;
        int addUnit;
        double times;
        Amount want;
    };
    // 1.7e308 is divided by 1000 until 170 remains, which takes 102 steps (1e306); the 5 already
    // there is too small to matter.
    const Add adds[] = {
        {{5, 1}, inf, 0, 1, {5, 1}},
        {{5, 1}, nan, 2, 1, {5, 1}},
        {{5, 0}, 1e300, 0, 1e300, {5, 0}},      // the product of the addend overflows
        {{5, 0}, 1.7e308, 0, 1, {170, 102}},     // large but finite: normalised
        {{900, 0}, 1.7e308, 0, 1.5, {900, 0}},   // 1.5 x 1.7e308 is beyond a double
    };
    for (const Add& a : adds) {
        Amount got = a.start;
        Helper::AddValue(got.value, got.unit, a.add, a.addUnit, a.times);
        EXPECT_TRUE(std::isfinite(got.value));
        EXPECT_EQ(got.unit, a.want.unit);
        // The tolerance grows with the expected value, because scaling over many units gathers
        // rounding error.
        EXPECT_NEAR(got.value, a.want.value, 1e-9 * a.want.value);
    }
    double v = 1e300, out = 0;
    int u = top - 1, outUnit = 0;
    Helper::FixUnit(v, u);  // would step past the largest unit
    // One step reaches the largest int, and it has to stop there although the value is still far
    // above 1000.
    EXPECT_EQ(u, top);
    Helper::GetRealExchangeCoins(v, u, 1e300, top, 1e300, 5);
    ExpectAmount({v, u}, {0, 0}, "an overflowing product");
    Helper::GetRealExchangeCoins(v, u, 2, top, 3, 5);
    EXPECT_EQ(u, top) << "the unit sum is held to what an int holds";
    Helper::GetTimesValue(5, 0, 0, 0, out, outUnit);
    ExpectAmount({out, outUnit}, {0, 0}, "a division by zero");
    // Subtracting 5 from the smallest int would wrap round to a large positive unit.
    Helper::GetTimesValue(5, std::numeric_limits<int>::min(), 1, 5, out, outUnit);
    EXPECT_TRUE(std::isfinite(out));
    Helper::MinusValue(nan, 1, 1, 1, out, outUnit);
    EXPECT_TRUE(std::isfinite(out));
}

TEST(HelperProductQuotient, CocaExchange) {
    double coins = 0;
    int unit = 0;
    // The values multiply and the units add: 25 x 10000 is 250000 at unit 0, normalised to 250 at
    // unit 1.
    Helper::GetRealExchangeCoins(coins, unit, 25, 0, 10000, 0);
    ExpectAmount({coins, unit}, {250, 1}, "25 coca cost 250 thousand coins");
    Helper::GetRealExchangeCoins(coins, unit, 2, 1, 10000, 0);
    ExpectAmount({coins, unit}, {20, 2}, "2 thousand coca");

    double out = 0;
    int outUnit = -1;
    Helper::GetTimesValue(25, 1, 10000, 0, out, outUnit);
    ExpectAmount({out, outUnit}, {2.5, 0}, "25 thousand coins buy 2.5 coca");
    // 5 / 10000 is 0.0005 at unit 3, and three steps down make it 500000 at unit 0. A quotient is
    // not moved up again to 500 at unit 1.
    Helper::GetTimesValue(5, 3, 10000, 0, out, outUnit);
    ExpectAmount({out, outUnit}, {500000, 0},
                 "5 billion coins buy half a million coca, brought down to unit 0");
}

}  // namespace
}  // namespace pelorin
