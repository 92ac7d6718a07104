#include "platform/random.h"

#include <algorithm>

namespace pelorin {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: the top value can come out.
    std::uint64_t bits = engine_() >> 40;  // 24 random bits
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    // Rounding can carry min + (max - min) * t past max; the range is closed, not wider.
    return std::min(maxInclusive, minInclusive + (maxInclusive - minInclusive) * t);
}

}  // namespace pelorin
