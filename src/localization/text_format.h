#pragma once
// Fills the numbered places of a language format ("{0}/{1}", "{0} per second") with texts.
#include <initializer_list>
#include <string>
#include <string_view>

namespace pelorin {

class TextFormat {
public:
    // "{n}" takes argument n; a place without an argument, and any other brace, stays as written.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
};

}  // namespace pelorin
