#pragma once
// Draws the world through the main camera: sprites, world texts, paths and particles, back to
// front by drawing order, then by distance, then by age. A particle effect inside a sprite's
// object tree draws just under that sprite (a trail behind its plane); one on its own draws
// over the world.
#include "backends/sdl/draw_context.h"
#include "backends/sdl/scene_drawables.h"

namespace pelorin {

class Camera;
class SpriteRenderer;
class WorldText;
class LineRenderer;
class ParticleEffect;

class WorldPainter {
public:
    static void Draw(DrawContext& dc, const Camera& camera, const SceneDrawables& scene);

    static void DrawSprite(DrawContext& dc, const Camera& camera, const SpriteRenderer& sprite);
    static void DrawText(DrawContext& dc, const Camera& camera, const WorldText& text);
    static void DrawLine(DrawContext& dc, const Camera& camera, const LineRenderer& line);
    static void DrawParticles(DrawContext& dc, const Camera& camera, const ParticleEffect& effect);
};

}  // namespace pelorin
