#pragma once
// Fixed vectors. Vector3Null is the answer for "no position"; callers compare against it.
#include "platform/math.h"

namespace pelorin {

class Vector {
public:
    static constexpr Vector3 Vector3One{1, 1, 1};
    static constexpr Vector3 Vector3Zero{0, 0, 0};
    static constexpr Vector3 Vector3Null{10000, 10000, 10000};
};

}  // namespace pelorin
