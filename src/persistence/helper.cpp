/*
 * Adds, subtracts, multiplies, divides and compares amounts split into a value and a unit, and
 * turns times into text. Sums and differences first bring both amounts to the larger unit with a
 * power of 0.001, while products and quotients add or subtract the units. Results are worked out
 * in locals, checked for being finite, and brought back to normal form by FixUnitOf or
 * FixNumberOf. The comparisons depend on that form, because they look at the unit first.
 */
#include "persistence/helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text_builder.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// 0.001^n for every n at which it is not yet zero.
struct Thousandths {
    // The smallest double above zero is about 4.9e-324, so the last power that is not zero is
    // 0.001^107, or 1e-321; 112 entries reach past it.
    static constexpr int kCount = 112;
    std::array<double, kCount> power{};
    Thousandths() {
        for (int n = 0; n < kCount; ++n) power[n] = std::pow(0.001, n);
    }
};

double Thousandth(std::int64_t n) {
    static const Thousandths table;
    if (n < 0) return std::pow(0.001, static_cast<double>(n));
    return n < Thousandths::kCount ? table.power[n] : 0.0;
}

constexpr int kTopUnit = std::numeric_limits<int>::max();

// A unit sum or difference held to what an int can hold.
int UnitOf(std::int64_t unit) {
    // The sum arrives in 64 bits, so it cannot overflow before it is clamped: 2147483647 + 5 stays
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(unit, std::numeric_limits<int>::min(), kTopUnit));
}

template <class V>
int FixUnitOf(V& value, int& unit) {
    // An infinite value would never shrink below the limit.
    while (value > V(1000) && std::isfinite(value) && unit < kTopUnit) {
        // 2500000 at unit 0 becomes 2500 at unit 1, then 2.5 at unit 2. Exactly 1000 is left
        // alone, because the test is strict.
        value = value / V(1000);
        ++unit;
    }
    return unit;
}

template <class V>
V FixNumberOf(V& value, int& unit) {
    if (value == V(0) && unit > 0) unit = 0;  // zero stays zero all the way down
    while (value < V(1000) && unit > 0) {
        // 0.5 at unit 2 becomes 500 at unit 1, then 500000 at unit 0, where it stops for lack of a
        // lower unit.
        value = value * V(1000);
        --unit;
    }
    return value;
}

// An amount that came out as not a number or infinite is refused: the operation leaves its
// result as it was (zero when that was not finite either), with a log line.
bool Refused(double candidate, double& value, int& unit, const char* operation) {
    if (std::isfinite(candidate)) return false;
    Log::Warning(std::string("[Helper] ") + operation + " gave a value that is not finite; the amount is kept");
    // The old amount is tested as well, so a balance that was already infinite is cleared instead
    // of spoiling each later sum.
    if (!std::isfinite(value)) {
        value = 0;
        unit = 0;
    }
    return true;
}

void AddScaled(double& value, int& unit, double a, int unitAdd) {
    double v;
    int u = unit;
    if (unit > unitAdd) {
        // 5 at unit 2 plus 500 at unit 1 gives 5 + 0.001 x 500 = 5.5 at unit 2.
        v = value + Thousandth(std::int64_t{unit} - unitAdd) * a;
    } else {
        // Equal units come here too, with a factor of 1.
        v = value * Thousandth(std::int64_t{unitAdd} - unit) + a;
        u = unitAdd;
    }
    if (Refused(a, value, unit, "AddValue") || Refused(v, value, unit, "AddValue")) return;
    FixUnitOf(v, u);
    value = v;
    unit = u;
}

}  // namespace

int Helper::FixUnit(double& value, int& unit) {
    return FixUnitOf(value, unit);
}
int Helper::FixUnit(float& value, int& unit) {
    return FixUnitOf(value, unit);
}
double Helper::FixNumber(double& value, int& unit) {
    return FixNumberOf(value, unit);
}
float Helper::FixNumber(float& value, int& unit) {
    return FixNumberOf(value, unit);
}

void Helper::AddValue(double& value, int& unit, double valueAdd, int unitAdd) {
    AddScaled(value, unit, valueAdd, unitAdd);
}

void Helper::AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
    // The product is formed before any check; if it overflows, AddScaled refuses it and keeps the
    // balance.
    AddScaled(value, unit, valueAdd * times, unitAdd);
}

void Helper::MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                        int& unitOut) {
    // A lower unit is taken as the smaller amount, which holds in normal form: 900 at unit 1 minus
    // 2 at unit 2 gives 0.
    if (unit < unitMinus) {
        valueOut = 0;
        unitOut = 0;
        return;
    }
    std::int64_t d = std::int64_t{unit} - unitMinus;
    // Six units apart the factor would be 1e-18, so a subtrahend of up to 1000 would take off at
    // most 1e-15.
    double v = d <= 5 ? value - Thousandth(d) * valueMinus : value;
    if (!std::isfinite(v)) {
        Log::Warning("[Helper] MinusValue gave a value that is not finite; the amount is kept");
        v = std::isfinite(value) ? value : 0;
    }
    if (v < 0) {
        v = 0;
        unit = 0;
    }
    // The order matters: 0.5 at unit 2 goes down to 500000 at unit 0, then up to 500 at unit 1.
    // Going up alone would leave 0.5 at unit 2, which the comparisons would misjudge.
    FixNumberOf(v, unit);
    FixUnitOf(v, unit);
    valueOut = v;
    unitOut = unit;
}

void Helper::GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                  double _CoinExchange, int coinExchangeUnit) {
    double product = exchange * _CoinExchange;
    int u = UnitOf(std::int64_t{unitExchange} + coinExchangeUnit);
    if (!std::isfinite(product)) {
        Log::Warning("[Helper] GetRealExchangeCoins gave a value that is not finite; it counts as 0");
        product = 0;
        u = 0;
    }
    // 20 at unit 1 times 300 at unit 2 is 6000 at unit 3, stored as 6 at unit 4.
    FixUnitOf(product, u);
    coins = product;
    unit = u;
}

void Helper::GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                           int& unitOut) {
    int u = UnitOf(std::int64_t{unit} - unitIn);
    double quotient = coins / valueIn;
    // Division by zero gives infinity or not a number, and both end here as 0.
    if (!std::isfinite(quotient)) {
        Log::Warning("[Helper] GetTimesValue gave a value that is not finite; it counts as 0");
        quotient = 0;
        u = 0;
    }
    // 6 at unit 3 divided by 2 at unit 1 is 3 at unit 2, handed out as 3000 at unit 1. A negative
    // unit stays: 5 at unit 0 by 2 at unit 1 gives 2.5 at unit -1.
    FixNumberOf(quotient, u);
    valueOut = quotient;
    unitOut = u;
}

bool Helper::IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller,
                              int unitSmaller) {
    if (unitSmaller < unitBigger) return true;
    if (unitBigger < unitSmaller) return false;
    return valueSmaller <= valueBigger;
}

bool Helper::IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    // For finite amounts this is the exact opposite of IsEqualOrSmaller, and the two must be
    // changed together.
    if (unitSmaller < unitBigger) return false;
    if (unitBigger < unitSmaller) return true;
    return valueBigger < valueSmaller;
}

DateTime Helper::GetUtcTime() {
    if (Engine::HasCurrent())
        return DateTime::FromUnixSeconds(Engine::Current().GetServices().clock->UtcNowSeconds());
    // Without a running engine the system clock answers directly, so time can be read before the
    // services exist.
    return DateTime::FromUnixSeconds(SystemClock().UtcNowSeconds());
}

std::string Helper::GetUtcTimeString() {
    return GetUtcTime().ToSavedText();
}

std::optional<DateTime> Helper::TryParseUtcTimeString(std::string_view text) {
    return DateTime::TryParseSavedText(text);
}

DateTime Helper::ParseUtcTimeString(std::string_view text) {
    if (auto t = DateTime::TryParseSavedText(text)) return *t;
    Log::Warning("[Helper] unreadable time text " + Log::Quote(text) + ", read as " +
                 std::string(NeverTimeString));
    // This date has to match NeverTimeString, which the log line names.
    return DateTime::FromParts(2000, 1, 1);
}

std::string Helper::ConvertToTime(int time) {
    // One builder is reused by all calls, so calls must not overlap on two threads. The time
    // should be zero or more: 125 gives "02:05".
    static TextBuilder builder(32);
    int m = time / 60;
    int s = time % 60;
    builder.Clear();
    if (m < 10) builder.Append('0');
    builder.Append(m).Append(':');
    if (s < 10) builder.Append('0');
    builder.Append(s);
    return builder.ToString();
}

}  // namespace pelorin
