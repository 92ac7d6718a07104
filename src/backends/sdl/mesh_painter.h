#pragma once
// Draws meshes through a camera: triangles facing away are dropped, the rest are cut at the
// near plane, flat shaded by one light from above, fogged with distance when the camera asks, and
// drawn layer by layer, farthest first within a layer.
#include <vector>

#include "backends/sdl/draw_context.h"

namespace pelorin {

class Camera;
class MeshRenderer;

class MeshPainter {
public:
    static void Draw(DrawContext& dc, const Camera& camera, const std::vector<MeshRenderer*>& meshes,
                     float screenWidth, float screenHeight);
};

}  // namespace pelorin
