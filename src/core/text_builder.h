#pragma once
// A reusable text buffer for texts rebuilt often (counters, countdowns). Floating values append
// as whole numbers, halves to the even neighbour; AppendFixed writes a set number of decimals.
// Both are exact for the binary value and use no locale: the decimal point is always '.'.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace pelorin {

class TextBuilder {
public:
    explicit TextBuilder(std::size_t capacity = 16) { text_.reserve(capacity); }

    TextBuilder& Clear() {
        text_.clear();
        return *this;
    }

    TextBuilder& Append(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TextBuilder& Append(const char* text) { return Append(std::string_view(text)); }
    TextBuilder& Append(const std::string& text) { return Append(std::string_view(text)); }
    TextBuilder& Append(char c) {
        text_.push_back(c);
        return *this;
    }
    template <std::integral I>
    requires(!std::is_same_v<I, char> && !std::is_same_v<I, bool>) TextBuilder& Append(I value) {
        if constexpr (std::is_signed_v<I>)
            AppendSigned(static_cast<std::int64_t>(value));
        else
            AppendUnsigned(static_cast<std::uint64_t>(value), false);
        return *this;
    }
    // Rounded to a whole number, halves to even (2.5 -> "2", 3.5 -> "4"); a minus sign before a
    // negative value's rounded magnitude; a value that rounds to zero is "0".
    TextBuilder& Append(double value);
    TextBuilder& Append(float value) { return Append(static_cast<double>(value)); }

    // Fixed-point with exactly `decimals` decimals (0..20), correctly rounded; an exact half of
    // the last place rounds away from zero (0.0625 with three decimals is "0.063").
    TextBuilder& AppendFixed(double value, int decimals);

    // Halves to the even neighbour; exact for every double.
    static double RoundHalfEven(double value);

    const std::string& ToString() const { return text_; }
    std::string_view View() const { return text_; }
    std::size_t Length() const { return text_.size(); }
    std::size_t Capacity() const { return text_.capacity(); }

private:
    void AppendSigned(std::int64_t value);
    void AppendUnsigned(std::uint64_t magnitude, bool negative);

    std::string text_;
};

}  // namespace pelorin
