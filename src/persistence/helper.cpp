#include "persistence/helper.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/text_builder.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// 0.001^n for every n at which it is not yet zero.
struct Thousandths {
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

template <class V>
int FixUnitOf(V& value, int& unit) {
    // An infinite value would never shrink below the limit.
    while (value > V(1000) && std::isfinite(value)) {
        value = value / V(1000);
        ++unit;
    }
    return unit;
}

template <class V>
V FixNumberOf(V& value, int& unit) {
    if (value == V(0) && unit > 0) unit = 0;  // zero stays zero all the way down
    while (value < V(1000) && unit > 0) {
        value = value * V(1000);
        --unit;
    }
    return value;
}

void AddScaled(double& value, int& unit, double a, int unitAdd) {
    if (unit > unitAdd) {
        value = value + Thousandth(std::int64_t{unit} - unitAdd) * a;
    } else {
        value = value * Thousandth(std::int64_t{unitAdd} - unit) + a;
        unit = unitAdd;
    }
    FixUnitOf(value, unit);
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
    AddScaled(value, unit, valueAdd * times, unitAdd);
}

void Helper::MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                        int& unitOut) {
    if (unit < unitMinus) {
        valueOut = 0;
        unitOut = 0;
        return;
    }
    std::int64_t d = std::int64_t{unit} - unitMinus;
    double v = d <= 5 ? value - Thousandth(d) * valueMinus : value;
    if (v < 0) {
        v = 0;
        unit = 0;
    }
    FixNumberOf(v, unit);
    FixUnitOf(v, unit);
    valueOut = v;
    unitOut = unit;
}

void Helper::GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                  double _CoinExchange, int coinExchangeUnit) {
    coins = exchange * _CoinExchange;
    unit = unitExchange + coinExchangeUnit;
    FixUnitOf(coins, unit);
}

void Helper::GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                           int& unitOut) {
    unitOut = unit - unitIn;
    valueOut = coins / valueIn;
    FixNumberOf(valueOut, unitOut);
}

bool Helper::IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller,
                              int unitSmaller) {
    if (unitSmaller < unitBigger) return true;
    if (unitBigger < unitSmaller) return false;
    return valueSmaller <= valueBigger;
}

bool Helper::IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    if (unitSmaller < unitBigger) return false;
    if (unitBigger < unitSmaller) return true;
    return valueBigger < valueSmaller;
}

DateTime Helper::GetUtcTime() {
    if (Engine::HasCurrent())
        return DateTime::FromUnixSeconds(Engine::Current().GetServices().clock->UtcNowSeconds());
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
    Log::Warning("[Helper] unreadable time text \"" + std::string(text) + "\", read as " +
                 std::string(NeverTimeString));
    return DateTime::FromParts(2000, 1, 1);
}

std::string Helper::ConvertToTime(int time) {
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
