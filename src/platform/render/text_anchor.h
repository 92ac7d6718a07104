#pragma once
// Where a text sits in its box (interface texts) or around its origin (world texts).
namespace pelorin {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace pelorin
