/*
 * Finds a mesh's box in world space by transforming its vertices one by one, starting from the
 * first so the world origin isn't drawn in.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene_object.h"

namespace pelorin {

Bounds MeshRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    if (!mesh || mesh->vertices.empty()) return Bounds::At(t.Position());
    Bounds b = Bounds::At(t.TransformPoint(mesh->vertices.front()));
    for (const Vector3& v : mesh->vertices) b.Encapsulate(t.TransformPoint(v));
    return b;
}

}  // namespace pelorin
