#pragma once
// UTF-8 to code points and back. Broken sequences read as U+FFFD so a bad label never stops
// drawing.
#include <string>
#include <string_view>

namespace pelorin {

class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t c);
};

}  // namespace pelorin
