#pragma once
// The game's scenes: a start-up scene that opens the main scene, and the main scene with the board.
#include "core/ids/scene_enums.h"

namespace pelorin {

class SceneManager;

struct GameScenes {
    static constexpr const char* SceneInit = "Scene-Init";
    static constexpr const char* SceneDev = "Scene-Dev";
    static constexpr double SceneDevLoadSeconds = 0.5;
};

// Registers every scene builder of the game with the scene manager.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace pelorin
