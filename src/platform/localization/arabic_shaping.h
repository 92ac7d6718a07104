#pragma once
// The Arabic step of the XML labels. Letter joining and right-to-left order are the text
// backend's (HarfBuzz and FriBidi at drawing time), so this step changes only the digits and
// never reorders the text: reversing it here as well would draw it backwards.
#include <string>

namespace pelorin {

class ArabicShaping {
public:
    enum DigitStyle { ArabicIndic = 0, Latin = 1, Persian = 2 };

    // `text` (UTF-8) with its ASCII digits written in `digits`; any other style keeps them.
    static std::string Shape(const std::string& text, int digits);
};

}  // namespace pelorin
