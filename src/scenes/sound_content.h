#pragma once
// The main scene's sound manager and the register that hands it a clip for every sound and music
// identifier.
namespace pelorin {

struct SoundContent {
    static void Build();
};

}  // namespace pelorin
