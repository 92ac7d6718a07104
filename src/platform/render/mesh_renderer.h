#pragma once
// Draws a mesh at its object's transform in one material colour (tunnel segments, obstacles,
// the challenge plane). Meshes are shared: many segments draw the same tube.
#include <memory>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/bounds.h"
#include "platform/render/mesh.h"

namespace pelorin {

class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Color materialColor = Color::White();
    // Lower layers draw first, each layer far to near: the tunnel's walls (0) go under whatever
    // flies inside them (1), so nothing inside a piece is ever hidden behind its own wall.
    int drawLayer = 0;

    void SetMesh(Mesh m) { mesh = std::make_shared<const Mesh>(std::move(m)); }
    // The world box round the transformed vertices (empty at the object's position without a mesh).
    Bounds WorldBounds() const;
};

}  // namespace pelorin
