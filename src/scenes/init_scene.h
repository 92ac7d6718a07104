#pragma once
// The start-up scene: a camera, the splash, the loading panel (which stays for the whole run)
// and the game instance that opens the main scene behind it.
namespace pelorin {

struct InitScene {
    static void Build();
};

}  // namespace pelorin
