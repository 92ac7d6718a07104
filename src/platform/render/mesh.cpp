/*
 * Builds triangle meshes from simple solids and joins them. Box and Tube give each flat side four
 * vertices of its own, so normals stay sharp at the edges; Append copies a mesh in at an offset,
 * and PlaneModel and multi-ring tubes are assembled through it.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the bounds unless the mesh reaches it.
    Bounds b = Bounds::At(vertices.front());
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::Append(const Mesh& other, Vector3 offset, Color tint) {
    int base = static_cast<int>(vertices.size());
    // An empty mesh counts as coloured, as there is nothing to fill in. Otherwise existing
    // vertices without colours become white first, so that colours and vertices keep matching by
    // index.
    bool hadColors = !colors.empty() || vertices.empty();
    if (!hadColors) colors.assign(vertices.size(), Color::White());
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(other.vertices[i] + offset);
        normals.push_back(i < other.normals.size() ? other.normals[i] : Vector3{});
        // The tint is only a fallback for vertices that bring no colour.
        colors.push_back(i < other.colors.size() ? other.colors[i] : tint);
    }
    // Indices shift past the vertices already present: with 4 of them, index 2 becomes 6.
    for (int t : other.triangles) triangles.push_back(base + t);
}

Mesh Mesh::Box(Vector3 size, Vector3 center) {
    Mesh m;
    Vector3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes (u, v) with u x v = -normal, so the corner
    // order below is clockwise seen from outside in the left-handed frame.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        int base = static_cast<int>(m.vertices.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (auto& c : corners) {
            // A corner of the cube from -1 to 1, brought to size by the half extents.
            Vector3 p = f.n + f.u * c[0] + f.v * c[1];
            m.vertices.push_back(center + Vector3::Scale(p, h));
            m.normals.push_back(f.n);
        }
        for (int t : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + t);
    }
    return m;
}

Mesh Mesh::Tube(float radius, float length, int sides, bool inside, int rings) {
    Mesh m;
    sides = std::max(sides, 3);
    rings = std::max(rings, 1);
    if (rings > 1) {
        // Asks for one ring, so the recursion ends after a single level. A length of 10 in 4 rings
        // gives pieces of 2.5 placed at 0, 2.5, 5 and 7.5.
        Mesh ring = Tube(radius, length / rings, sides, inside, 1);
        for (int r = 0; r < rings; ++r) m.Append(ring, {0, 0, length * r / rings});
        return m;
    }
    for (int i = 0; i < sides; ++i) {
        // The normal points along the middle of the side: with 4 sides the first spans 0 to 90
        // degrees and faces 45.
        float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides, am = (a0 + a1) / 2;
        Vector3 n{std::cos(am), std::sin(am), 0};
        if (inside) n = -n;
        Vector3 p0{radius * std::cos(a0), radius * std::sin(a0), 0};
        Vector3 p1{radius * std::cos(a1), radius * std::sin(a1), 0};
        int base = static_cast<int>(m.vertices.size());
        for (Vector3 p : {p0, p1, p1 + Vector3{0, 0, length}, p0 + Vector3{0, 0, length}}) {
            m.vertices.push_back(p);
            m.normals.push_back(n);
        }
        // Angles grow counter-clockwise seen from -z; seen from the axis the order flips.
        if (inside)
            for (int t : {0, 3, 2, 0, 2, 1}) m.triangles.push_back(base + t);
        else
            for (int t : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + t);
    }
    return m;
}

Mesh Mesh::PlaneModel() {
    const Color body{1, 1, 1}, wing{0.85f, 0.85f, 0.85f}, dark{0.35f, 0.35f, 0.4f};
    Mesh m;
    // Boxes come without colours, so each part takes the tint passed here. The model points along
    // +z, with its wings along x.
    m.Append(Box({0.32f, 0.32f, 1.6f}), {}, body);                     // fuselage
    m.Append(Box({0.2f, 0.2f, 0.25f}), {0, 0, 0.9f}, dark);            // nose
    m.Append(Box({0.06f, 0.5f, 0.04f}), {0, 0, 1.04f}, dark);          // propeller
    m.Append(Box({2.0f, 0.06f, 0.45f}), {0, 0, 0.2f}, wing);           // wings
    m.Append(Box({0.8f, 0.05f, 0.25f}), {0, 0.05f, -0.7f}, wing);      // tail plane
    m.Append(Box({0.05f, 0.35f, 0.3f}), {0, 0.3f, -0.7f}, wing);       // fin
    m.Append(Box({0.22f, 0.14f, 0.3f}), {0, 0.2f, 0.15f}, dark);       // cockpit
    return m;
}

}  // namespace pelorin
