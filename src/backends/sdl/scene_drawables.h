#pragma once
// Everything a frame draws, gathered in one pass over the live objects.
#include <vector>

namespace pelorin {

class Engine;
class SpriteRenderer;
class WorldText;
class ParticleEffect;
class LineRenderer;
class MeshRenderer;
class Camera;

struct SceneDrawables {
    std::vector<SpriteRenderer*> sprites;
    std::vector<WorldText*> texts;
    std::vector<LineRenderer*> lines;
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleEffect*> worldParticles;
    std::vector<ParticleEffect*> uiParticles;  // effects under a canvas, drawn with it
    std::vector<Camera*> cameras;

    static SceneDrawables Collect(const Engine& engine);
};

}  // namespace pelorin
