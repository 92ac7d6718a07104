#pragma once
// The game's scenes: a start-up scene that opens the main scene, and the main scene with the board.
#include "core/ids/scene_enums.h"

// The game's scenes: a start-up scene that opens the main scene, the main scene with the board,
// and the challenge's tunnel run.
namespace pelorin {

class SceneManager;

struct GameScenes {
    static constexpr const char* SceneInit = "Scene-Init";
    static constexpr const char* SceneDev = "Scene-Dev";
    static constexpr double SceneDevLoadSeconds = 0.5;
    static constexpr const char* SceneChallenge = "challenge";
};

// Registers every scene builder of the game with the scene manager.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace pelorin
