/*
 * Turns a table of plane styles into meshes put together from plates, tubes, cones and boxes, and
 * registers one template per level that sets a model up in a scene. A style's kind picks the case
 * in BuildStyle that assembles it, nose towards +z, and also which animator component turns its
 * propellers. The cached models are built with a hub list switched on, so propeller positions are
 * recorded instead of baked into the mesh, and the template later puts separate still and blurred
 * propellers there. A mesh asked for directly by level has its propellers baked in. Register must
 * run before a template can be looked up by its name.
 */
#include "scenes/challenge_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "challenge/blimp.h"
#include "challenge/gateling_gun.h"
#include "challenge/plane.h"
#include "challenge/spitfire.h"
#include "platform/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pelorin {

namespace {

// Drives two switches: BuildStyle, which has no default and so leaves the mesh empty for a kind
// without a case, and SpinOf, which falls back to None. A new kind with propellers needs an entry
// in both.
enum class Kind { Prop, HighWing, Biplane, Floats, TwinProp, TwinBoom, FlyingBoat, Jet, Swept, Delta, Airliner,
                  Stealth, FlyingWing, Shuttle, StarFighter, TwinHull, Saucer, Ring };

// Defaults keep the table short, but the fields are positional: to set a sweep, a row must also
// spell out span, length and engines.
struct Style {
    Kind kind;
    unsigned body, wing;  // 0xRRGGBB
    // Span runs along x and length along z. Not each kind reads both: TwinBoom has a fixed length,
    // and Saucer and Ring take their radius from the span alone.
    float span = 2.0f, length = 2.0f;
    // The number is read differently by kind: TwinProp, FlyingBoat and Airliner halve it into
    // pairs, Shuttle, FlyingWing and StarFighter only test it for non-zero, and Saucer turns it
    // into extra lights.
    int engines = 0;      // under the wings
    // Only Swept reads this; Jet uses a fixed 0.15 and the other kinds have their own wing shapes.
    float sweep = 0;      // wing tip set back (+) or forward (-)
};

// In level order, after the planes' board pictures.
const Style kStyles[ChallengeModels::Count] = {
    {Kind::Prop, 0xffd23f, 0xff5b5b},                       // Trainer
    {Kind::HighWing, 0xff5a5f, 0xffc93c},                   // Cub
    {Kind::Biplane, 0x4cc35a, 0xe84545},                    // Biplane
    {Kind::Prop, 0x3d7dff, 0xffd23f, 1.6f, 2.1f},           // Racer
    {Kind::Floats, 0x2ec4b6, 0xff8a2a},                     // Seaplane
    {Kind::TwinProp, 0x18b3a6, 0xffcc33, 2.3f, 2.0f, 2},    // Twin Prop
    {Kind::Biplane, 0x7b4dff, 0xff4fa3, 1.8f, 1.8f},        // Stunt Plane
    {Kind::TwinBoom, 0x8fd13a, 0xffd54f, 2.3f},             // Twin Boom
    {Kind::FlyingBoat, 0x47b8ff, 0xff6b4a, 2.5f, 2.1f, 2},  // Flying Boat
    {Kind::TwinProp, 0x3651b8, 0xffcf40, 2.6f, 2.4f, 4},    // Transport
    {Kind::Jet, 0xffc230, 0xff4646, 1.9f, 2.1f},            // Early Jet
    {Kind::Swept, 0x8db8ff, 0xffd23f, 1.9f, 2.1f, 0, 0.7f}, // Sabre
    {Kind::Jet, 0x4fc3f7, 0xffd54f, 1.9f, 2.2f},            // Twin Tail
    {Kind::Delta, 0xff6fb5, 0x9a63ff, 1.7f, 2.3f},          // Canard Delta
    {Kind::Jet, 0xff9f1c, 0xffc230, 1.8f, 2.1f},            // Jet Trainer
    {Kind::Delta, 0x26c46a, 0xffe14d, 1.9f, 2.3f},          // Delta
    {Kind::Delta, 0x00b8d4, 0x5ce1ff, 2.0f, 2.5f},          // Double Delta
    {Kind::Airliner, 0xf5b51f, 0xf8cb62, 2.0f, 2.3f, 0},    // Business Jet
    {Kind::Swept, 0x79a84a, 0xe6c36c, 1.9f, 2.1f, 2, 0.5f}, // Attack Jet
    {Kind::Swept, 0x3947b0, 0xff7043, 2.2f, 2.3f, 0, 1.0f}, // Swing Wing
    {Kind::Airliner, 0x1e88e5, 0xffca28, 2.4f, 2.5f, 2},    // Twin Airliner
    {Kind::Airliner, 0xe53935, 0xffffff, 2.7f, 2.8f, 4},    // Jumbo
    {Kind::Swept, 0xff2d55, 0xffc230, 1.9f, 2.2f, 0, -0.6f},// Forward Sweep
    {Kind::Delta, 0x1565c0, 0xffc230, 1.7f, 2.9f},          // Supersonic Liner
    {Kind::Swept, 0x27e0ff, 0x5b4dff, 2.8f, 2.0f, 0, 0.3f}, // Spy Jet
    {Kind::Stealth, 0x5ce1ff, 0x5b4dff, 2.0f, 2.0f},        // Stealth Fighter
    {Kind::Stealth, 0x92dcf8, 0x3a86cc, 2.1f, 1.8f},        // Facet
    {Kind::FlyingWing, 0x3fe3ff, 0x6d77b8, 2.6f, 1.2f},     // Flying Wing
    {Kind::Delta, 0xffc230, 0xff5a2a, 1.6f, 2.6f},          // Waverider
    {Kind::Jet, 0xffc21a, 0xff5a2a, 1.4f, 2.4f, 1},         // Rocket Plane
    {Kind::Shuttle, 0xffffff, 0xff8a1f, 1.8f, 2.2f},        // Space Shuttle
    {Kind::Shuttle, 0xff4b4b, 0xffc230, 1.8f, 2.4f, 2},     // Launch Stack
    {Kind::StarFighter, 0xff3347, 0xff9aa5, 2.0f, 2.0f},    // Star Fighter
    {Kind::Ring, 0xff4fc8, 0x82e6f6, 2.0f},                 // Halo Ship
    {Kind::TwinHull, 0x6cf2ff, 0xffcf3d, 2.0f, 2.3f},       // Twin Hull Cruiser
    {Kind::Saucer, 0xffe14d, 0xff5a5a, 1.9f},               // Saucer
    {Kind::Saucer, 0xff5fbf, 0x7df9ff, 2.4f, 2.0f, 1},      // Mothersaucer
    {Kind::FlyingWing, 0xffc83d, 0x9dff5c, 2.6f, 1.4f, 1},  // Crescent
    {Kind::Saucer, 0xffc21a, 0x61e8ff, 2.5f, 2.0f, 2},      // Golden Mothership
    {Kind::StarFighter, 0xff4d6d, 0xffa13d, 2.2f, 2.3f, 1}, // Legend
};

// Moves the three colour bytes up and fills the lowest byte with full alpha, so 0xffd23f becomes
// 0xffd23fff.
Color Rgb(unsigned rgb) { return Color::FromRgba8((rgb << 8) | 0xff); }

const Color kDark{0.2f, 0.18f, 0.28f}, kGlass{0.35f, 0.8f, 1.0f}, kGlow{1.0f, 0.55f, 0.2f}, kWhite{1, 1, 1};

// A flat plate of a convex outline in the x-z plane, `thick` high, centred on y.
Mesh Plate(const std::vector<std::pair<float, float>>& outline, float thick, float y = 0) {
    // Needs at least three corners and no two equal neighbours, since an edge of no length has no
    // direction for its side normal. Faces and sides don't share vertices, because a corner needs
    // a different normal on each surface it touches; four corners give 8 face vertices and 16 side
    // vertices.
    Mesh m;
    float cx = 0, cz = 0;
    for (auto [x, z] : outline) {
        cx += x;
        cz += z;
    }
    cx /= outline.size();
    cz /= outline.size();
    int n = static_cast<int>(outline.size());
    for (float side : {1.0f, -1.0f}) {
        int base = static_cast<int>(m.vertices.size());
        for (auto [x, z] : outline) {
            m.vertices.push_back({x, y + side * thick / 2, z});
            m.normals.push_back({0, side, 0});
        }
        // Fans the face out from corner 0: four corners give the triangles 0,1,2 and 0,2,3. An
        // outline must therefore be fully in sight of its first corner.
        for (int i = 1; i + 1 < n; ++i)
            for (int t : {0, i, i + 1}) m.triangles.push_back(base + t);
    }
    for (int i = 0; i < n; ++i) {
        auto [x0, z0] = outline[i];
        auto [x1, z1] = outline[(i + 1) % n];
        Vector3 normal{z1 - z0, 0, -(x1 - x0)};
        // The perpendicular may point either way, so it is flipped when it faces the mean of the
        // corners. An edge from (0,0) to (0,1) first gets +x; with the centre at positive x the
        // dot product is negative and it becomes -x. This lets an outline run in either direction,
        // as the mirrored wings of StarFighter do.
        if (normal.x * ((x0 + x1) / 2 - cx) + normal.z * ((z0 + z1) / 2 - cz) < 0) normal = -normal;
        normal = normal.Normalized();
        int base = static_cast<int>(m.vertices.size());
        for (Vector3 p : {Vector3{x0, y - thick / 2, z0}, Vector3{x1, y - thick / 2, z1}, Vector3{x1, y + thick / 2, z1},
                          Vector3{x0, y + thick / 2, z0}}) {
            m.vertices.push_back(p);
            m.normals.push_back(normal);
        }
        for (int t : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + t);
    }
    return m;
}

// A pair of wings mirrored about x = 0: root chord from zr0 to zr1, tip at x = half span set back
// by `sweep`, tip chord `tip`.
Mesh Wings(float span, float zr0, float zr1, float sweep, float tip, float thick = 0.06f, float y = 0) {
    float h = span / 2;
    // The tip keeps its own chord and moves as one. With a root from -0.35 to 0.35, a tip chord of
    // 0.3 and a sweep of 0.7, the tip runs from -0.65 to -0.35; a sweep of -0.6 puts it at 0.65 to
    // 0.95, ahead of the root.
    float tz1 = zr1 - sweep, tz0 = tz1 - tip;
    // Two plates rather than one, because a swept pair has a notch at the root and would not be a
    // convex outline.
    Mesh m = Plate({{0, zr0}, {0, zr1}, {h, tz1}, {h, tz0}}, thick, y);
    m.Append(Plate({{0, zr0}, {-h, tz0}, {-h, tz1}, {0, zr1}}, thick, y));
    m.colors.clear();  // painted by whoever adds it
    return m;
}

// A round body along z from z0 to z1, closed by a pointed nose and a flat tail.
Mesh Body(float radius, float z0, float z1, float nose, int sides = 10, float y = 0) {
    Mesh m;
    // The nose is added beyond z1, so the full length is z1 - z0 + nose. Callers subtract it from
    // the end they pass.
    Mesh tube = Mesh::Tube(radius, z1 - z0, sides, false);
    m.Append(tube, {0, y, z0});
    // Nose cone and tail disc.
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides, am = (a0 + a1) / 2;
        Vector3 p0{radius * std::cos(a0), y + radius * std::sin(a0), z1};
        Vector3 p1{radius * std::cos(a1), y + radius * std::sin(a1), z1};
        Vector3 tipPoint{0, y, z1 + nose};
        // The cone's slant goes inwards by radius while it goes forward by nose, so a normal with
        // nose outwards and radius forwards is perpendicular to it. The middle angle am gives each
        // side one flat normal.
        Vector3 n = Vector3{std::cos(am) * nose, std::sin(am) * nose, radius}.Normalized();
        int base = static_cast<int>(m.vertices.size());
        for (Vector3 p : {p0, p1, tipPoint}) {
            m.vertices.push_back(p);
            m.normals.push_back(n);
        }
        for (int t : {0, 1, 2}) m.triangles.push_back(base + t);
        base = static_cast<int>(m.vertices.size());
        // The same two rim points, moved back to z0, close one slice of the tail; the slices of
        // all sides together make the disc.
        for (Vector3 p : {Vector3{p0.x, p0.y, z0}, Vector3{p1.x, p1.y, z0}, Vector3{0, y, z0}}) {
            m.vertices.push_back(p);
            m.normals.push_back({0, 0, -1});
        }
        for (int t : {0, 1, 2}) m.triangles.push_back(base + t);
    }
    m.colors.clear();  // painted by whoever adds it
    return m;
}

// A flat disc (a many-sided plate) of radius r.
Mesh Disc(float r, float thick, float y = 0, int sides = 16) {
    std::vector<std::pair<float, float>> outline;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * i / sides;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Plate(outline, thick, y);
}

// Gives the part its colour and shifts it by `at`, on top of any offset the part was built with.
// Body has a y but no x parameter, so callers pass the height to Body and the sideways shift here.
void Add(Mesh& m, const Mesh& part, Color c, Vector3 at = {}) { m.Append(part, at, c); }

// Where the propellers go while a model is built for its template; they become parts of their
// own there, so the animators can spin them. Empty: they are part of the body's mesh.
std::vector<Vector3>* propHubs = nullptr;

void Propeller(Mesh& m, float z, float x = 0, float y = 0) {
    // While a list is set only the position is kept and the mesh gets nothing; otherwise a fixed
    // propeller would show behind the spinning one.
    if (propHubs) {
        propHubs->push_back({x, y, z});
        return;
    }
    Add(m, Mesh::Box({0.14f, 0.14f, 0.12f}, {x, y, z}), kDark);
    Add(m, Mesh::Box({0.9f, 0.08f, 0.03f}, {x, y, z + 0.06f}), kDark);
    Add(m, Mesh::Box({0.08f, 0.9f, 0.03f}, {x, y, z + 0.06f}), kDark);
}

// Places the tailplane around z. Twin fins are boxes standing 0.22 to each side; callers that
// don't ask for them stand a single fin up themselves with Fin.
void Tail(Mesh& m, Color body, Color wing, float z, float span, float fin, bool twinFins = false) {
    Add(m, Wings(span, z - 0.2f, z + 0.15f, 0.1f, 0.22f, 0.05f), wing);
    if (twinFins) {
        for (float x : {-0.22f, 0.22f}) Add(m, Mesh::Box({0.05f, fin, 0.35f}, {x, fin / 2, z - 0.05f}), body);
    } else {
        Add(m, Plate({{0, z - 0.25f}, {0, z + 0.2f}, {fin, z - 0.1f}, {fin, z - 0.3f}}, 0.05f), body, {});
    }
}

// The fin above is laid flat by Plate; stand it up.
Mesh StandUp(Mesh m) {
    // Swapping x and y turns the plate's reach sideways into height and its thickness into width:
    // the point (0.45, 0.025, z) becomes (0.025, 0.45, z). The normals take the same swap so that
    // they still match their surfaces.
    for (auto* list : {&m.vertices, &m.normals})
        for (Vector3& v : *list) v = {v.y, v.x, v.z};
    return m;
}

void Fin(Mesh& m, Color c, float z, float height, float chord, float x = 0) {
    Mesh fin = StandUp(Plate({{0, z - chord}, {0, z}, {height, z - chord * 0.4f}, {height, z - chord}}, 0.05f));
    Add(m, fin, c, {x, 0, 0});
}

// The engine is centred on z, with its glowing exhaust just behind the rear end so that the tail
// disc doesn't cover it.
void Engine(Mesh& m, Color c, float x, float y, float z, float r = 0.12f, float len = 0.45f) {
    Add(m, Body(r, z - len / 2, z + len / 2, 0.02f, 8, y), c, {x, 0, 0});
    Add(m, Mesh::Box({r * 1.2f, r * 1.2f, 0.02f}, {x, y, z - len / 2 - 0.01f}), kGlow);
}

// Nose and tail parts are mostly measured from `half`, so a longer style moves them apart while
// the wings of many kinds stay at fixed places. After changing a length, check that the parts
// still meet.
Mesh BuildStyle(const Style& s) {
    Color body = Rgb(s.body), wing = Rgb(s.wing);
    float L = s.length, half = L / 2;
    Mesh m;
    switch (s.kind) {
        case Kind::Prop:
        case Kind::HighWing:
        case Kind::Biplane:
        case Kind::Floats: {
            Add(m, Body(0.2f, -half, half - 0.3f, 0.2f), body);
            // With a length of 2 the body ends at 0.7 and its nose cone at 0.9, so a hub at 0.88
            // sits right on the tip.
            Propeller(m, half - 0.12f);
            // Wing height tells these four kinds apart: on top of the body for HighWing and
            // Floats, low for the Biplane's first wing, and just under the middle for Prop.
            float wy = s.kind == Kind::HighWing || s.kind == Kind::Floats ? 0.2f : (s.kind == Kind::Biplane ? -0.15f : -0.05f);
            Add(m, Wings(s.span, 0, 0.45f, 0, 0.4f, 0.06f, wy), wing);
            if (s.kind == Kind::Biplane) {
                Add(m, Wings(s.span * 0.95f, 0.05f, 0.5f, 0, 0.4f, 0.06f, 0.35f), wing);
                // Struts 0.5 high around y = 0.1 reach from -0.15 to 0.35, exactly the heights of
                // the two wings; move a wing and these must follow.
                for (float x : {-0.6f, 0.6f}) Add(m, Mesh::Box({0.04f, 0.5f, 0.04f}, {x, 0.1f, 0.25f}), kDark);
            }
            if (s.kind == Kind::Floats)
                for (float x : {-0.45f, 0.45f}) {
                    Add(m, Body(0.09f, -0.5f, 0.5f, 0.15f, 8, -0.45f), kWhite, {x, 0, 0});
                    // Runs from -0.425 to -0.075, so it ends inside both the float and the body
                    // and leaves no gap.
                    Add(m, Mesh::Box({0.03f, 0.35f, 0.03f}, {x, -0.25f, 0.2f}), kDark);
                }
            Add(m, Mesh::Box({0.22f, 0.14f, 0.35f}, {0, 0.2f, 0.1f}), kGlass);
            Tail(m, body, wing, -half + 0.2f, s.span * 0.38f, 0.4f);
            Fin(m, body, -half + 0.35f, 0.45f, 0.4f);
            break;
        }
        case Kind::TwinProp:
        case Kind::FlyingBoat: {
            bool boat = s.kind == Kind::FlyingBoat;
            Add(m, Body(boat ? 0.26f : 0.22f, -half, half - 0.25f, 0.2f, 10, boat ? -0.1f : 0), body);
            if (boat) Add(m, Mesh::Box({0.3f, 0.12f, L * 0.7f}, {0, -0.32f, 0}), kWhite);
            float wy = boat ? 0.25f : 0;
            Add(m, Wings(s.span, -0.05f, 0.45f, 0.05f, 0.38f, 0.07f, wy), wing);
            int pairs = s.engines / 2;
            for (int i = 0; i < pairs; ++i) {
                // The second pair sits 0.4 further out: four engines stand at 0.45 and 0.85 on
                // each side.
                float x = 0.45f + 0.4f * i;
                // Left and right of a pair must be added one after the other, since Register hands
                // out the recorded hubs two at a time.
                for (float sx : {-x, x}) {
                    Add(m, Body(0.1f, -0.1f, 0.45f, 0.08f, 8, wy), body, {sx, 0, 0});
                    Propeller(m, 0.55f, sx, wy);
                }
            }
            if (boat)
                for (float x : {-s.span / 2 + 0.1f, s.span / 2 - 0.1f})
                    Add(m, Body(0.06f, -0.15f, 0.15f, 0.1f, 6, 0), kWhite, {x, 0.05f, 0});
            Add(m, Mesh::Box({0.26f, 0.12f, 0.3f}, {0, 0.2f, half - 0.45f}), kGlass);
            Tail(m, body, wing, -half + 0.2f, s.span * 0.4f, 0.5f);
            Fin(m, body, -half + 0.35f, 0.5f, 0.45f);
            break;
        }
        case Kind::TwinBoom: {
            Add(m, Body(0.22f, -0.3f, 0.5f, 0.2f), body);
            Propeller(m, 0.72f);
            Add(m, Wings(s.span, 0, 0.45f, 0, 0.42f, 0.06f), wing);
            for (float x : {-0.55f, 0.55f}) {
                Add(m, Body(0.08f, -1.1f, 0.5f, 0.1f, 8), body, {x, 0, 0});
                Fin(m, body, -0.8f, 0.4f, 0.35f, x);
            }
            // Wider than the gap between the booms at 0.55, and at a height of 0.3 it crosses
            // their 0.4 high fins, which ties the two booms together.
            Add(m, Mesh::Box({1.2f, 0.05f, 0.25f}, {0, 0.3f, -0.95f}), wing);
            Add(m, Mesh::Box({0.24f, 0.14f, 0.3f}, {0, 0.2f, 0.25f}), kGlass);
            break;
        }
        case Kind::Jet:
        case Kind::Swept: {
            Add(m, Body(0.2f, -half, half - 0.4f, 0.45f), body);
            float sweep = s.kind == Kind::Swept ? s.sweep : 0.15f;
            Add(m, Wings(s.span, -0.35f, 0.35f, sweep, 0.3f, 0.05f), wing);
            Add(m, Mesh::Box({0.2f, 0.14f, 0.45f}, {0, 0.18f, half - 0.7f}), kGlass);
            // The tail is chosen by size: jets of 1.9 by 2.2 and 1.4 by 2.4 get twin fins, one of
            // 1.9 by 2.1 a single fin. Resizing a jet in the table can therefore change its tail.
            bool twin = s.kind == Kind::Jet && s.span < 2.0f && s.length > 2.15f;
            Tail(m, body, wing, -half + 0.25f, s.span * 0.4f, 0.45f, twin);
            if (!twin) Fin(m, body, -half + 0.45f, 0.5f, 0.5f);
            Add(m, Mesh::Box({0.22f, 0.22f, 0.04f}, {0, 0, -half - 0.02f}), kGlow);
            for (int i = 0; i < s.engines; ++i)
                for (float x : {-0.5f, 0.5f}) Engine(m, kDark, x, -0.15f, 0.05f);
            break;
        }
        case Kind::Delta: {
            Add(m, Body(0.19f, -half, half - 0.5f, 0.6f), body);
            float h = s.span / 2;
            Add(m, Plate({{0, 0.45f}, {h, -half + 0.15f}, {-h, -half + 0.15f}}, 0.06f), wing);
            // Decided by the span alone: the deltas of 1.6 and 1.7 get the small front wings,
            // those of 1.9 and 2.0 don't.
            if (s.span < 1.8f) Add(m, Wings(0.8f, half - 0.9f, half - 0.65f, 0.1f, 0.15f, 0.04f), wing);  // canards
            Add(m, Mesh::Box({0.2f, 0.14f, 0.45f}, {0, 0.18f, half - 0.8f}), kGlass);
            Fin(m, body, -half + 0.45f, 0.55f, 0.6f);
            Add(m, Mesh::Box({0.24f, 0.24f, 0.04f}, {0, 0, -half - 0.02f}), kGlow);
            break;
        }
        case Kind::Airliner: {
            Add(m, Body(0.24f, -half, half - 0.3f, 0.3f), body);
            Add(m, Wings(s.span, -0.3f, 0.3f, 0.45f, 0.25f, 0.05f, -0.08f), wing);
            // Outer pairs sit further back to follow the swept wing: four engines stand at x 0.45
            // with z 0.15 and at x 0.8 with z 0.05.
            for (int i = 0; i < s.engines / 2; ++i)
                for (float x : {-0.45f - 0.35f * i, 0.45f + 0.35f * i}) Engine(m, wing, x, -0.25f, 0.15f - 0.1f * i);
            // Without wing engines a pair goes beside the tail instead, high enough to clear the
            // wing.
            if (s.engines == 0)
                for (float x : {-0.3f, 0.3f}) Engine(m, wing, x, 0.1f, -half + 0.5f, 0.1f);
            Add(m, Mesh::Box({0.3f, 0.06f, 0.12f}, {0, 0.17f, half - 0.35f}), kGlass);
            Tail(m, body, wing, -half + 0.2f, s.span * 0.35f, 0.5f);
            Fin(m, wing, -half + 0.4f, 0.55f, 0.5f);
            break;
        }
        case Kind::Stealth:
        case Kind::FlyingWing: {
            float h = s.span / 2;
            bool stealth = s.kind == Kind::Stealth;
            if (stealth) {
                Add(m, Plate({{0, half}, {h * 0.55f, 0}, {h, -half + 0.3f}, {h * 0.5f, -half}, {-h * 0.5f, -half},
                              {-h, -half + 0.3f}, {-h * 0.55f, 0}},
                             0.12f),
                    body);
                for (float x : {-0.3f, 0.3f}) Fin(m, wing, -half + 0.45f, 0.35f, 0.4f, x);
            } else {
                // The nose comes first because Plate fans its faces from there, which leaves the
                // notch behind the middle open; starting from a wing tip would fill it in.
                Add(m, Plate({{0, 0.55f}, {h, -0.25f}, {h * 0.8f, -0.55f}, {0, -0.1f}, {-h * 0.8f, -0.55f}, {-h, -0.25f}},
                             0.1f),
                    body);
                Add(m, Mesh::Box({0.6f, 0.05f, 0.2f}, {0, 0.06f, -0.05f}), wing);
                if (s.engines)
                    for (float x : {-0.6f, 0.6f}) Engine(m, wing, x, 0.08f, -0.1f, 0.09f, 0.35f);
            }
            Add(m, Mesh::Box({0.25f, 0.1f, 0.4f}, {0, 0.1f, stealth ? half - 0.6f : 0.2f}), kGlass);
            for (float x : {-0.25f, 0.25f}) Add(m, Mesh::Box({0.16f, 0.08f, 0.03f}, {x, 0, stealth ? -half : -0.12f}), kGlow);
            break;
        }
        case Kind::Shuttle: {
            Add(m, Body(0.24f, -half + 0.2f, half - 0.5f, 0.4f), body);
            float h = s.span / 2;
            Add(m, Plate({{0, 0.3f}, {h, -half + 0.3f}, {h * 0.9f, -half + 0.2f}, {-h * 0.9f, -half + 0.2f}, {-h, -half + 0.3f}},
                         0.07f, -0.1f),
                kWhite);
            // Lies in the same plane as the white wing but is 0.005 thicker, so its surfaces stand
            // 0.0025 proud and the two colours don't flicker through each other.
            Add(m, Plate({{0, 0.3f}, {h * 0.5f, -0.3f}, {-h * 0.5f, -0.3f}}, 0.075f, -0.1f), kDark);
            Fin(m, wing, -half + 0.55f, 0.6f, 0.55f);
            for (float x : {-0.12f, 0.12f}) Add(m, Mesh::Box({0.14f, 0.14f, 0.05f}, {x, 0, -half + 0.17f}), kGlow);
            if (s.engines)
                for (float x : {-0.45f, 0.45f}) {
                    Add(m, Body(0.14f, -half, half - 0.6f, 0.25f, 8, -0.25f), wing, {x, 0, 0});
                    Add(m, Mesh::Box({0.16f, 0.16f, 0.04f}, {x, -0.25f, -half - 0.02f}), kGlow);
                }
            Add(m, Mesh::Box({0.26f, 0.1f, 0.25f}, {0, 0.22f, half - 0.7f}), kGlass);
            break;
        }
        case Kind::StarFighter: {
            Add(m, Body(0.18f, -half, half - 0.5f, 0.5f), body);
            float h = s.span / 2;
            for (float sy : {-1.0f, 1.0f})
                for (float sx : {-1.0f, 1.0f}) {
                    // One of four wings, tilted up or down from the body.
                    Mesh plate = Plate({{0, -half + 0.2f}, {0, -half + 0.7f}, {h * sx, -half + 0.55f}, {h * sx, -half + 0.25f}},
                                       0.04f);
                    // Bends the flat plate upwards or downwards in proportion to the distance from
                    // the body, so the root stays at 0 and a tip at x = 1 ends at 0.35 or -0.35.
                    for (Vector3& v : plate.vertices) v.y += sy * std::fabs(v.x) * 0.35f;
                    Add(m, plate, wing);
                    Engine(m, kDark, sx * 0.25f, sy * 0.1f, -half + 0.45f, 0.08f, 0.4f);
                    // Repeats the 0.35 slope of the wings to land on their tips; the two factors
                    // must change together.
                    Add(m, Mesh::Box({0.05f, 0.05f, 0.5f}, {h * sx, sy * h * 0.35f, -half + 0.6f}), kDark);
                }
            Add(m, Mesh::Box({0.2f, 0.12f, 0.35f}, {0, 0.16f, 0.1f}), kGlass);
            if (s.engines) Fin(m, wing, -half + 0.6f, 0.45f, 0.5f);
            break;
        }
        case Kind::TwinHull: {
            for (float x : {-0.5f, 0.5f}) {
                Add(m, Body(0.2f, -half, half - 0.4f, 0.4f, 8), body, {x, 0, 0});
                Add(m, Mesh::Box({0.2f, 0.2f, 0.04f}, {x, 0, -half - 0.02f}), kGlow);
            }
            Add(m, Mesh::Box({1.0f, 0.1f, 0.9f}, {0, 0, -0.1f}), wing);
            Add(m, Wings(s.span, -half + 0.1f, -half + 0.5f, 0.1f, 0.3f, 0.04f), wing);
            Add(m, Mesh::Box({0.3f, 0.2f, 0.5f}, {0, 0.12f, 0.1f}), kGlass);
            break;
        }
        case Kind::Saucer:
        case Kind::Ring: {
            // The saucer's disc is smaller than its span suggests: 1.9 gives a radius of 0.76,
            // while a ring of 2.0 gets the full 1.0.
            float r = s.span * (s.kind == Kind::Saucer ? 0.4f : 0.5f);
            if (s.kind == Kind::Ring) {
                Mesh ring = Mesh::Tube(r, 0.18f, 20, false);
                Add(m, ring, body, {0, 0, -0.09f});
                // The ring stands across the flight, so its hub carries the pilot.
                Add(m, Body(0.22f, -0.4f, 0.3f, 0.3f, 10), wing);
                for (int i = 0; i < 4; ++i) {
                    float a = kPi / 4 + i * kPi / 2;
                    // Built from the centre out to r and then turned about the origin, so its
                    // inner end stays in the hub while the outer end meets the ring. The four
                    // stand at 45, 135, 225 and 315 degrees.
                    Mesh spoke = Mesh::Box({0.05f, r, 0.06f}, {0, r / 2, 0});
                    for (auto* vs : {&spoke.vertices, &spoke.normals})
                        for (Vector3& v : *vs) v = Quaternion::AngleAxis(a * kRad2Deg, {0, 0, 1}) * v;
                    Add(m, spoke, wing);
                }
                Add(m, Mesh::Box({0.2f, 0.2f, 0.04f}, {0, 0, -0.42f}), kGlow);
            } else {
                Add(m, Disc(r, 0.14f, 0, 20), body);
                // Each disc of the stack dips slightly into the one below: the main one ends at
                // 0.07, this one spans 0.06 to 0.18 and the dome starts at 0.16.
                Add(m, Disc(r * 0.72f, 0.12f, 0.12f, 16), wing);
                Add(m, Disc(r * 0.35f, 0.2f, 0.26f, 12), kGlass);
                // The count stays even, here 6, 8 or 10, so the alternating colours also alternate
                // where the circle closes.
                int lights = 6 + 2 * s.engines;
                for (int i = 0; i < lights; ++i) {
                    float a = 2 * kPi * (i + 0.5f) / lights;
                    Add(m, Mesh::Box({0.1f, 0.08f, 0.1f}, {r * 0.9f * std::cos(a), -0.05f, r * 0.9f * std::sin(a)}),
                        i % 2 ? kGlow : kWhite);
                }
                if (s.engines >= 2) Add(m, Disc(r * 0.5f, 0.1f, -0.12f, 12), kGlow);
            }
            break;
        }
    }
    return m;
}

}  // namespace

// Register names its templates through this function too, so the two can't drift apart. A level
// outside the range gets the nearest valid name: 0 gives challenge_plane_01.
std::string ChallengeModels::TemplateName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "challenge_plane_%02d", std::clamp(level, 1, Count));
    return name;
}

// Assembles a new mesh on each call, and with no hub list set the propellers are part of it. The
// level is clamped as in TemplateName, then lowered by one for the table.
Mesh ChallengeModels::Build(int level) { return BuildStyle(kStyles[std::clamp(level, 1, Count) - 1]); }

// Lies flat and spins about y, with the blades 0.06 along that axis from the origin; the users
// turn it towards the nose.
Mesh ChallengeModels::StillProp() {
    Mesh m;
    Add(m, Mesh::Box({0.14f, 0.12f, 0.14f}), kDark);
    Add(m, Mesh::Box({0.9f, 0.03f, 0.08f}, {0, 0.06f, 0}), kDark);
    Add(m, Mesh::Box({0.08f, 0.03f, 0.9f}, {0, 0.06f, 0}), kDark);
    return m;
}

// Has the same hub and axis as the still propeller, so one can take the other's place without a
// jump. The disc stands for the swept circle and the bar for a streak across it.
Mesh ChallengeModels::BlurredProp() {
    Mesh m;
    Add(m, Mesh::Box({0.14f, 0.12f, 0.14f}), kDark);
    Add(m, Disc(0.4f, 0.01f, 0.07f, 20), Color{0.62f, 0.7f, 0.86f});
    Add(m, Mesh::Box({0.94f, 0.02f, 0.05f}, {0, 0.085f, 0}), Color{0.45f, 0.45f, 0.52f});
    return m;
}

namespace {

// The same part turned so it spins about its local x instead.
Mesh AboutX(Mesh m) {
    // Takes +y to +x, so the blades, set off along y, end up on the +x side of the hub.
    Quaternion q = Quaternion::AngleAxis(-90, {0, 0, 1});
    for (Vector3& v : m.vertices) v = q * v;
    for (Vector3& n : m.normals) n = q * n;
    return m;
}

enum class Spin { None, Single, Wheels, Twin };

// Has to name the kinds whose case in BuildStyle calls Propeller. The rest record no hubs, so
// Register gives them no animator.
Spin SpinOf(Kind kind) {
    switch (kind) {
        case Kind::Prop: case Kind::HighWing: case Kind::Floats: case Kind::TwinBoom: return Spin::Single;
        case Kind::Biplane: return Spin::Wheels;
        case Kind::TwinProp: case Kind::FlyingBoat: return Spin::Twin;
        default: return Spin::None;
    }
}

SceneObject* Piece(const char* name, SceneObject& parent, const std::shared_ptr<const Mesh>& mesh, Vector3 at,
                  Quaternion turn) {
    SceneObject* part = SceneObject::Create(name, &parent);
    part->GetTransform().SetLocalPosition(at);
    part->GetTransform().SetLocalRotation(turn);
    // Without a mesh the object is a bare node to hang others on, as the gun's root is.
    if (!mesh) return part;
    auto& renderer = part->AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.drawLayer = 1;
    return part;
}

// A rotary gun under the nose: the barrels spin about z while it fires and the muzzle flash
// blinks. It holds fire until its owner opens it.
void AddGun(SceneObject& root, Vector3 at) {
    // Made on the first call and shared by the guns that follow; only the scene objects are new
    // for each gun.
    static const auto barrels = [] {
        Mesh m;
        for (int i = 0; i < 6; ++i) {
            // Six barrels 60 degrees apart on a circle of 0.055, each reaching from z = 0 to 0.6.
            // The flash therefore sits at 0.65, just past their ends.
            float a = 2 * kPi * i / 6;
            m.Append(Mesh::Box({0.035f, 0.035f, 0.6f}, {0.055f * std::cos(a), 0.055f * std::sin(a), 0.3f}), {}, kDark);
        }
        m.Append(Mesh::Box({0.16f, 0.16f, 0.05f}, {0, 0, 0.5f}), {}, Color{0.5f, 0.5f, 0.55f});
        return std::make_shared<const Mesh>(m);
    }();
    static const auto flash = [] {
        Mesh m;
        m.Append(Mesh::Box({0.5f, 0.07f, 0.02f}), {}, kGlow);
        m.Append(Mesh::Box({0.07f, 0.5f, 0.02f}), {}, kGlow);
        m.Append(Mesh::Box({0.2f, 0.2f, 0.03f}), {}, Color{1, 0.95f, 0.6f});
        return std::make_shared<const Mesh>(m);
    }();
    SceneObject* gunObject = Piece("Gun", root, nullptr, at, Quaternion::Identity());
    SceneObject* barrel = Piece("barrel", *gunObject, barrels, {}, Quaternion::Identity());
    SceneObject* muzzle = Piece("flash", *gunObject, flash, {0, 0, 0.65f}, Quaternion::Identity());
    muzzle->SetActive(false);
    auto& g = gunObject->AddComponent<GatelingGun>();
    g.barrel = barrel;
    g.flash = muzzle;
    g.spinSpeed = 900;
    g.fireSpeed = 0.08f;
}

}  // namespace

namespace {

// The models are worked out from the styles alone, so they are built once for every visit to
// the hangar; the meshes are never changed once built.
struct BuiltModels {
    // The arrays are indexed by level - 1, and plane[i] belongs with hubs[i]: the mesh alone has
    // no propellers.
    std::shared_ptr<const Mesh> stillX, blurX, stillY, blurY;
    std::shared_ptr<const Mesh> plane[ChallengeModels::Count];
    std::vector<Vector3> hubs[ChallengeModels::Count];
};

const BuiltModels& Models() {
    static const BuiltModels built = [] {
        BuiltModels b;
        // The single and twin kinds spin about the part's x (turned to the nose), the wheeled one about y.
        b.stillX = std::make_shared<const Mesh>(AboutX(ChallengeModels::StillProp()));
        b.blurX = std::make_shared<const Mesh>(AboutX(ChallengeModels::BlurredProp()));
        b.stillY = std::make_shared<const Mesh>(ChallengeModels::StillProp());
        b.blurY = std::make_shared<const Mesh>(ChallengeModels::BlurredProp());
        for (int i = 0; i < ChallengeModels::Count; ++i) {
            // Set only around this one build. Left in place, later calls of Build would lose their
            // propellers and add hubs to this model's list.
            propHubs = &b.hubs[i];
            b.plane[i] = std::make_shared<const Mesh>(BuildStyle(kStyles[i]));
            propHubs = nullptr;
        }
        return b;
    }();
    return built;
}

}  // namespace

void ChallengeModels::Register() {
    Resources& resources = Engine::Current().GetServices().resources;
    const BuiltModels& models = Models();
    auto stillX = models.stillX, blurX = models.blurX, stillY = models.stillY, blurY = models.blurY;
    // Turns local +x to +z. Together with AboutX the chain is y to x to nose, so the blades end up
    // in front of the hub.
    const Quaternion xToNose = Quaternion::AngleAxis(-90, {0, 1, 0});
    const Quaternion yToNose = Quaternion::AngleAxis(90, {1, 0, 0});
    for (int level = 1; level <= Count; ++level) {
        const Style& style = kStyles[level - 1];
        const std::vector<Vector3>& hubs = models.hubs[level - 1];
        auto mesh = models.plane[level - 1];
        Spin spin = SpinOf(style.kind);
        bool gun = style.kind == Kind::StarFighter;
        float nose = style.length / 2;
        // The lambda copies what it uses, including the hub list and the shared mesh pointers, so
        // the template doesn't depend on this loop's variables when it runs.
        resources.AddTemplate({TemplateName(level), [=](SceneObject& root) {
                                   auto& renderer = root.AddComponent<MeshRenderer>();
                                   renderer.mesh = mesh;
                                   renderer.drawLayer = 1;
                                   // The barrels are 0.6 long, so starting 0.55 behind the nose
                                   // lets them stick out by 0.05: with a length of 2 they run from
                                   // 0.45 to 1.05.
                                   if (gun) AddGun(root, {0, -0.2f, nose - 0.55f});
                                   std::vector<std::pair<SceneObject*, SceneObject*>> props;
                                   bool aboutY = spin == Spin::Wheels;
                                   for (Vector3 hub : hubs) {
                                       Vector3 at = hub + Vector3{0, 0, 0.06f};
                                       Quaternion turn = aboutY ? yToNose : xToNose;
                                       SceneObject* still = Piece("prop", root, aboutY ? stillY : stillX, at, turn);
                                       SceneObject* blurred = Piece("propBlured", root, aboutY ? blurY : blurX, at, turn);
                                       // A model starts with the still propeller showing; both are
                                       // handed to the animator below as a pair.
                                       blurred->SetActive(false);
                                       props.push_back({still, blurred});
                                   }
                                   if (props.empty()) return;
                                   if (spin == Spin::Twin) {
                                       // Takes neighbours as left and right, so four propellers
                                       // give two Blimp components on the same root. The test on i
                                       // + 1 keeps an odd last one from reading past the end.
                                       for (std::size_t i = 0; i + 1 < props.size(); i += 2) {
                                           auto& blimp = root.AddComponent<Blimp>();
                                           blimp.prop1 = props[i].first;
                                           blimp.prop2 = props[i + 1].first;
                                           blimp.prop1Blured = props[i].second;
                                           blimp.prop2Blured = props[i + 1].second;
                                       }
                                   } else if (spin == Spin::Wheels) {
                                       auto& spitfire = root.AddComponent<Spitfire>();
                                       spitfire.prop = props[0].first;
                                       spitfire.propBlured = props[0].second;
                                   } else {
                                       auto& plane = root.AddComponent<Plane>();
                                       plane.prop = props[0].first;
                                       plane.propBlured = props[0].second;
                                   }
                               }});
    }
}

}  // namespace pelorin
