#pragma once
// The start-up scene: a camera showing the sky and the loader that opens the main scene.
namespace pelorin {

struct InitScene {
    static void Build();
};

}  // namespace pelorin
