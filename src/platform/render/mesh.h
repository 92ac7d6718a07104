#pragma once
// Triangles in local space for the tunnel and the challenge planes; the backend projects and
// shades them. Triangles wind clockwise seen from the side their normals face (the camera looks
// along +z, x right, y up). Vertex colours, when present, multiply the material colour.
#include <vector>

#include "platform/math.h"
#include "platform/physics/bounds.h"

namespace pelorin {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // one per vertex
    std::vector<Color> colors;     // empty, or one per vertex
    std::vector<int> triangles;    // three vertex indices each

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    Bounds LocalBounds() const;
    // Adds another mesh moved by `offset`, painted `tint` where it has no colours of its own.
    void Append(const Mesh& other, Vector3 offset = {}, Color tint = Color::White());

    // A box of `size` around `center`, faces outwards, four vertices per face for flat shading.
    static Mesh Box(Vector3 size, Vector3 center = {});
    // A ring of `sides` quads round the z axis from z = 0 to z = length; with `inside` the faces
    // look towards the axis, as the tunnel is seen from within. `rings` cuts it into that many
    // short rings along z, so that sorting by depth orders its faces well from inside.
    static Mesh Tube(float radius, float length, int sides, bool inside = true, int rings = 1);
    // A small plane of boxes, nose along +z, about 2 units of wingspan.
    static Mesh PlaneModel();
};

}  // namespace pelorin
