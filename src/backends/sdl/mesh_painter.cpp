/*
 * Turns the meshes into one flat list of shaded camera-space triangles, sorts it, projects it to
 * the screen and hands it to the DrawContext as a single batch. There is no depth buffer: what
 * hides what rests on the sort alone, so it must come after all meshes are gathered and before
 * projection. Lighting and facing are worked out in world space, clipping, fog and sorting in
 * camera space, where z is the distance ahead of the camera.
 */
#include "backends/sdl/mesh_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene_object.h"

namespace pelorin {

namespace {

// The cap is tested before a source triangle is taken, and a cut one may add two, so the list can
// end one above it. What comes after the cap is not drawn.
constexpr std::size_t kMostTriangles = 200000;
const Vector3 kLight = Vector3{-0.35f, 0.8f, -0.5f}.Normalized();  // towards the light
constexpr float kAmbient = 0.45f;

struct Triangle {
    Vector3 p[3];  // camera space
    float depth;
    int layer;
    Color color;
};

}  // namespace

void MeshPainter::Draw(DrawContext& dc, const Camera& cam, const std::vector<MeshRenderer*>& meshes, float screenW,
                       float screenH) {
    const Transform& ct = cam.GetTransform();
    Vector3 camPos = ct.Position();
    Quaternion toCamera = ct.Rotation().Inverse();
    Vector3 forward = ct.Forward();
    float aspect = screenH > 0 ? screenW / screenH : 1;
    float tanHalf = std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
    // The floor keeps the near plane in front of the camera, as project divides by z.
    float nearZ = std::max(cam.nearClip, 1e-3f), farZ = cam.farClip;

    // Fog fades to the clear colour; a span of zero or less means no fog.
    const Color fog = cam.backgroundColor;
    const float fogSpan = cam.fog ? cam.fogEnd - cam.fogStart : 0.0f;

    std::vector<Triangle> tris;
    std::vector<Vector3> world, camSpace, normals;
    const float wallNear = nearZ;
    for (const MeshRenderer* mr : meshes) {
        const Mesh& m = *mr->mesh;
        // Meshes on layers above 0 may be cut further out than the rest, never nearer. It is set
        // anew for each mesh, so one mesh's plane does not carry over to the next.
        nearZ = mr->drawLayer > 0 ? std::max(wallNear, cam.innerNearClip) : wallNear;
        const Transform& t = mr->GetTransform();
        Quaternion rot = t.Rotation();
        world.resize(m.vertices.size());
        camSpace.resize(m.vertices.size());
        for (std::size_t i = 0; i < m.vertices.size(); ++i) {
            world[i] = t.TransformPoint(m.vertices[i]);
            camSpace[i] = toCamera * (world[i] - camPos);
        }
        // An odd number of negative scales turns the winding round, so a normal taken from the
        // corners would point inwards.
        bool mirrored = [&] {
            Vector3 s = t.LossyScale();
            return s.x * s.y * s.z < 0;
        }();
        for (std::size_t k = 0; k + 2 < m.triangles.size() && tris.size() < kMostTriangles; k += 3) {
            int ia = m.triangles[k], ib = m.triangles[k + 1], ic = m.triangles[k + 2];
            int n = static_cast<int>(m.vertices.size());
            // Corner numbers come from the mesh data, so they are checked before they index the
            // vertex arrays.
            if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
            const Vector3 *za = &camSpace[ia], *zb = &camSpace[ib], *zc = &camSpace[ic];
            // Only triangles wholly outside are dropped here. One that crosses the near plane is
            // cut below; one that crosses the far plane is drawn whole.
            if ((za->z < nearZ && zb->z < nearZ && zc->z < nearZ) || (za->z > farZ && zb->z > farZ && zc->z > farZ))
                continue;
            Vector3 normal;
            // Stored normals and colours are used only when there is one for each vertex;
            // otherwise the normal comes from the corners and the colour from the material alone.
            if (m.normals.size() == m.vertices.size()) {
                normal = (rot * (m.normals[ia] + m.normals[ib] + m.normals[ic])).Normalized();
            } else {
                normal = Vector3::Cross(world[ib] - world[ia], world[ic] - world[ia]).Normalized();
                if (mirrored) normal = -normal;
            }
            Vector3 centroid = (world[ia] + world[ib] + world[ic]) / 3.0f;
            // Only the sign of the product counts, so this need not be of unit length. Without
            // perspective all triangles are seen from the same direction.
            Vector3 toViewer = cam.orthographic ? -forward : camPos - centroid;
            if (Vector3::Dot(normal, toViewer) <= 0) continue;
            // From 0.45 for a face turned away from the light up to 1 for one facing it.
            float light = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal, kLight));
            Color c = mr->materialColor;
            if (m.colors.size() == m.vertices.size()) {
                const Color &a = m.colors[ia], &b = m.colors[ib], &d = m.colors[ic];
                c = DrawContext::Multiply(c, {(a.r + b.r + d.r) / 3, (a.g + b.g + d.g) / 3, (a.b + b.b + d.b) / 3,
                                              (a.a + b.a + d.a) / 3});
            }
            c = {c.r * light, c.g * light, c.b * light, c.a};
            // Cut at the near plane: a triangle may become a quad, drawn as two.
            Vector3 in[3] = {*za, *zb, *zc}, out[4];
            int count = 0;
            for (int i = 0; i < 3; ++i) {
                const Vector3 &p = in[i], &q = in[(i + 1) % 3];
                bool pin = p.z >= nearZ, qin = q.z >= nearZ;
                if (pin) out[count++] = p;
                // The corners lie on opposite sides here, so q.z - p.z is not zero. With the plane
                // at 1, p.z 0.5 and q.z 2.5 the cut is at 0.5 / 2 = 0.25 of the way.
                if (pin != qin) out[count++] = Vector3::Lerp(p, q, (nearZ - p.z) / (q.z - p.z));
            }
            // One corner in front leaves 3 points and two leave 4, in their old order, so a fan
            // from the first point covers the shape.
            for (int i = 1; i + 1 < count; ++i) {
                Triangle tri{{out[0], out[i], out[i + 1]}, 0, mr->drawLayer, c};
                tri.depth = (tri.p[0].z + tri.p[1].z + tri.p[2].z) / 3;
                if (fogSpan > 0) {
                    // Fog goes by the mean depth of the cut piece, so a piece has one colour. Its
                    // alpha is left as it was.
                    float f = std::clamp((tri.depth - cam.fogStart) / fogSpan, 0.0f, 1.0f);
                    tri.color = {c.r + (fog.r - c.r) * f, c.g + (fog.g - c.g) * f, c.b + (fog.b - c.b) * f, c.a};
                }
                tris.push_back(tri);
            }
        }
    }
    // The layer outranks the depth: a far triangle of layer 1 is still drawn over a near one of
    // layer 0.
    std::sort(tris.begin(), tris.end(), [](const Triangle& a, const Triangle& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
    });

    // Camera space to screen points, y up. With a 90 degree view tanHalf is 1, so y 2 at z 4 gives
    // ny 0.5, which is 0.75 of the screen height.
    auto project = [&](Vector3 p) {
        float nx, ny;
        if (cam.orthographic) {
            nx = p.x / (cam.orthographicSize * aspect);
            ny = p.y / cam.orthographicSize;
        } else {
            float half = tanHalf * p.z;
            nx = p.x / (half * aspect);
            ny = p.y / half;
        }
        return Vector2{(nx + 1) * 0.5f * screenW, (ny + 1) * 0.5f * screenH};
    };
    std::vector<SDL_Vertex> v;
    v.reserve(tris.size() * 3);
    bool opaque = true;
    for (const Triangle& t : tris) {
        Vector2 s[3] = {project(t.p[0]), project(t.p[1]), project(t.p[2])};
        float x0 = std::min({s[0].x, s[1].x, s[2].x}), x1 = std::max({s[0].x, s[1].x, s[2].x});
        float y0 = std::min({s[0].y, s[1].y, s[2].y}), y1 = std::max({s[0].y, s[1].y, s[2].y});
        if (!dc.OnScreen({x0, y0, x1 - x0, y1 - y0})) continue;
        for (const Vector2& p : s) v.push_back(dc.Vertex(p, t.color));
        // One flag serves the whole batch, so a single see-through corner makes all of it blend.
        // It is judged on the final 8-bit alpha.
        opaque = opaque && v.back().color.a == 255;
    }
    dc.DrawTriangles(nullptr, v, nullptr, opaque);
    dc.Stats().triangles += static_cast<int>(v.size() / 3);
}

}  // namespace pelorin
