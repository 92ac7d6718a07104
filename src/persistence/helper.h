#pragma once
// Arithmetic on scaled amounts (a value and a unit, meaning value x 1000^unit, held side by side
// in two variables), and the clock texts of saved moments and countdowns.
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"

namespace pelorin {

class Helper {
public:
    // Saved moments that were never set hold this text; it reads as midnight, 1 January 2000.
    static constexpr std::string_view NeverTimeString = "01/01/2000";

    // Normalise upwards: while value > 1000, divide it by 1000 and raise the unit. Returns the
    // unit.
    static int FixUnit(double& value, int& unit);
    static int FixUnit(float& value, int& unit);
    // Normalise downwards: while value < 1000 and the unit is above 0, multiply by 1000 and lower
    // the unit. Returns the value.
    static double FixNumber(double& value, int& unit);
    static float FixNumber(float& value, int& unit);

    // value/unit += valueAdd/unitAdd: the amount of the smaller unit is scaled to the other's.
    static void AddValue(double& value, int& unit, double valueAdd, int unitAdd);
    // value/unit += (valueAdd x times)/unitAdd.
    static void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times);
    // The difference, never below zero; a subtrahend more than five units smaller is ignored.
    static void MinusValue(double value, int unit, double valueMinus, int unitMinus,
                           double& valueOut, int& unitOut);
    // coins/unit = exchange/unitExchange x _CoinExchange/coinExchangeUnit, normalised upwards.
    static void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                     double _CoinExchange, int coinExchangeUnit);
    // valueOut/unitOut = coins/unit divided by valueIn/unitIn, normalised downwards.
    static void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                              int& unitOut);

    // The unit decides before the value, so these are exact only for amounts in normal form.
    // True when the second amount is at most the first (the balance can pay the price).
    static bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller,
                                 int unitSmaller);
    // True when the first amount is below the second (the balance cannot pay the price).
    static bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

    // The device's current date and time in UTC.
    static DateTime GetUtcTime();
    // The current UTC time as a saved moment text, "MM/dd/yyyy HH:mm:ss".
    static std::string GetUtcTimeString();
    // Reads a saved moment text back; nothing when it is not one.
    static std::optional<DateTime> TryParseUtcTimeString(std::string_view text);
    // Reads a saved moment text back; a damaged text is logged and read as never (1 January 2000),
    // so the timers that depend on it count as long over.
    static DateTime ParseUtcTimeString(std::string_view text);
    // Countdown text of `time` seconds: minutes and seconds, each at least two digits ("65" is
    // "01:05", 6000 is "100:00").
    static std::string ConvertToTime(int time);
};

}  // namespace pelorin
