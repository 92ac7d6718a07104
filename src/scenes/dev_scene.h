#pragma once
// The main scene, "Scene-Dev": the board with its trash and flight line, the track around it, the
// HUD, the effects, and the managers they all rely on.
namespace pelorin {

struct DevScene {
    static void Build();
};

}  // namespace pelorin
