#pragma once
// A text as a JSON string: quoted, with quotes, backslashes and control characters escaped. For
// the one-line JSON the game writes itself (the run summary, the events file).
#include <cstdio>
#include <string>

namespace pelorin {

inline std::string JsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace pelorin
