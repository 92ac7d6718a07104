#pragma once
// The plane models flown in the challenge, one per plane level, built from meshes: each carries
// its level's shape (propeller or jet, straight, swept or delta wings, floats, booms, saucers) and
// colours. Nose along +z, about two units of wingspan.
#include <string>

namespace pelorin {

struct Mesh;

struct ChallengeModels {
    static constexpr int Count = 40;
    // "challenge_plane_01" ... for levels 1 to 40.
    static std::string TemplateName(int level);
    // The model of a level (clamped to 1..Count).
    static Mesh Build(int level);
    // A propeller on its own, spinning about its local y: still (two crossed blades) or running
    // (a pale disc behind thin blades).
    static Mesh StillProp();
    static Mesh BlurredProp();
    // Registers every model template by name with the engine's resources.
    static void Register();
};

}  // namespace pelorin
