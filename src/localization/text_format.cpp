/*
 * Copies a pattern into a new string in one pass, putting an argument's text in place of each
 * numbered brace it can fill.
 */
#include "localization/text_format.h"

#include <cstddef>

namespace pelorin {

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            // One to three characters may stand between the braces, which also keeps n below 1000:
            // "{}" and "{1234}" are copied as written.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::size_t n = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    n = n * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                if (digits && n < args.size()) {
                    out.append(*(args.begin() + n));
                    // The loop's own step then moves past the closing brace. Inserted text is not
                    // scanned again, so an argument holding "{1}" comes out unchanged.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace pelorin
