#pragma once
// Where an anchor sits on a box, as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
#include "platform/render/text_anchor.h"

namespace pelorin {

struct AnchorFraction {
    float x = 0.5f, y = 0.5f;

    static AnchorFraction Of(TextAnchor a) {
        int i = static_cast<int>(a);
        return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
    }
    // Lines inside a text block follow the anchor's side: -1 left, 0 centre, 1 right.
    static int Align(TextAnchor a) { return static_cast<int>(a) % 3 - 1; }
};

}  // namespace pelorin
