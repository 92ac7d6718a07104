#pragma once
// The main scene's camera and backdrop, and the small things that move in it for the eye alone: a
// far plane crossing the sky and a glint running along the runway.
namespace pelorin {

struct DecorContent {
    static void BuildCamera();
    static void Build();
};

}  // namespace pelorin
