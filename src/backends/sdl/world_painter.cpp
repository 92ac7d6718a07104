/*
 * Merges the scene's sprites, texts, lines and particle effects into one back-to-front list and
 * paints it through a camera. Draw fills and sorts the list, then hands each entry to the method
 * for its kind. Those methods project their points to logical screen points, skip what a
 * perspective camera cannot project, and pass quads, dots or triangles to the DrawContext. Logical
 * lengths are multiplied by the box scale where output pixels matter.
 */
#include "backends/sdl/world_painter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "backends/sdl/anchor_fraction.h"
#include "backends/sdl/font_library.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "platform/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"

namespace pelorin {

namespace {

enum class Kind { Sprite, Text, Line, Particles };

// One entry of the draw list, alive for a single Draw call. The component is not owned, and kind
// must match its real type because Draw casts by it without a check.
struct Item {
    int order = 0, sub = 0;
    float z = 0;
    InstanceId id = 0;
    Kind kind;
    const Component* what;
};

// Projects to the logical screen; false behind a perspective camera.
bool Project(const Camera& cam, Vector3 world, Vector2& out, float* depth = nullptr) {
    Vector3 s = cam.WorldToScreenPoint(world);
    if (!cam.orthographic && s.z <= cam.nearClip) return false;
    out = s.XY();
    if (depth) *depth = s.z;
    return true;
}

// One corner that cannot be projected drops the whole quad; q is then only partly written and must
// not be used.
bool ProjectQuad(const Camera& cam, const Transform& t, const Vector3 local[4], Quad& q) {
    for (int i = 0; i < 4; ++i)
        if (!Project(cam, t.TransformPoint(local[i]), q.corner[i])) return false;
    return true;
}

float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

}  // namespace

void WorldPainter::DrawSprite(DrawContext& dc, const Camera& cam, const SpriteRenderer& s) {
    float hw = s.size.x * 0.5f, hh = s.size.y * 0.5f;
    const Vector3 local[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    Quad q;
    if (!ProjectQuad(cam, s.GetTransform(), local, q) || !dc.OnScreen(q.Bounds())) return;
    float scale = dc.Box().scale;
    float w = Distance(q.corner[0], q.corner[1]) * scale, h = Distance(q.corner[0], q.corner[3]) * scale;
    // Measured in output pixels. From 0.5 up lround gives at least 1, so the cache is never asked
    // for a picture of zero width or height.
    if (w < 0.5f || h < 0.5f) return;
    SpriteImage img = dc.Sprites().Get(s.sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    if (!img.texture) return;
    // A flip swaps the texture edges and leaves the quad alone: with flipX, u runs from 1 to 0
    // across the same corners.
    float u0 = s.flipX ? 1.f : 0.f, v0 = s.flipY ? 1.f : 0.f;
    dc.DrawQuad(img.texture, q, s.color, u0, v0, 1 - u0, 1 - v0);
    ++dc.Stats().sprites;
}

void WorldPainter::DrawText(DrawContext& dc, const Camera& cam, const WorldText& wt) {
    std::vector<int> chain = dc.Fonts().ChainFor(wt.font);
    // Written as !(size > 0) so that NaN is turned away along with zero and negative sizes.
    if (chain.empty() || !(wt.size > 0)) return;
    const Transform& t = wt.GetTransform();
    Vector2 o, up;
    if (!Project(cam, t.TransformPoint({0, 0, 0}), o) || !Project(cam, t.TransformPoint({0, wt.size, 0}), up)) return;
    // The projected length of wt.size along the text's own up axis is the height of one line, so
    // camera zoom and object scale both feed into the font size.
    float linePixels = Distance(o, up) * dc.Box().scale;
    if (linePixels < 2) return;
    TextStyle style;
    style.font = wt.font;
    style.pixelSize = TextRenderer::QuantizeSize(linePixels / dc.Fonts().LineHeightPerPixel(chain[0]));
    style.align = AnchorFraction::Align(wt.anchor);
    style.ink = dc.LabelInk(wt.color);
    const TextImage* img = dc.Texts().Get(wt.text, style);
    if (!img || img->lineHeight <= 0) return;
    // The quad follows the image's proportions to its line height, not its pixel size, so the
    // choice of font size does not set the size in the world. With size 0.5, line height 40 and an
    // image 200 wide and 80 high, w is 2.5 and h is 1.
    float h = wt.size * img->height / img->lineHeight, w = wt.size * img->width / img->lineHeight;
    AnchorFraction a = AnchorFraction::Of(wt.anchor);
    // Puts the anchor at the local origin: a fraction of 0.5 starts the box half its width before
    // the origin, 0 starts it right there.
    float x0 = -a.x * w, y0 = -a.y * h;
    const Vector3 local[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    Quad q;
    if (!ProjectQuad(cam, t, local, q) || !dc.OnScreen(q.Bounds())) return;
    if (wt.outline > 0 && wt.outlineColor.a > 0.004f) {
        // The ring: the text in the outline's colour, pushed out in eight directions beneath it.
        Color ringColor = wt.outlineColor;
        ringColor.a *= wt.color.a;
        TextStyle ringStyle = style;
        ringStyle.ink = dc.LabelInk(ringColor);
        if (const TextImage* ringImg = dc.Texts().Get(wt.text, ringStyle)) {
            const float d = wt.outline * Distance(o, up);
            constexpr float kDiagonal = 0.7071f;
            const Vector2 steps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                      {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                                      {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
            for (const Vector2& step : steps) {
                Quad shifted = q;
                for (Vector2& c : shifted.corner) c = c + step * d;
                dc.DrawLabel(ringImg->texture, ringImg->width, ringImg->height, shifted, dc.LabelTint(ringColor),
                             {a.x, a.y});
            }
        }
    }
    dc.DrawLabel(img->texture, img->width, img->height, q, dc.LabelTint(wt.color), {a.x, a.y});
    ++dc.Stats().texts;
}

void WorldPainter::DrawParticles(DrawContext& dc, const Camera& cam, const ParticleEffect& effect) {
    Vector3 right = cam.GetTransform().Right();
    for (const Particle& p : effect.Particles()) {
        if (p.color.a <= 0.004f || p.size <= 0) continue;
        Vector2 c, e;
        // The radius is the screen distance from the centre to a point half the size along the
        // camera's right, so a dot faces the camera and shrinks with distance in perspective.
        if (!Project(cam, p.position, c) || !Project(cam, p.position + right * (p.size * 0.5f), e)) continue;
        float r = Distance(c, e);
        if (dc.OnScreen({c.x - r, c.y - r, 2 * r, 2 * r})) dc.AddDot(c, r, p.color);
    }
    // Flushed once per effect, so these dots are drawn before the next entry of the sorted list.
    dc.FlushDots();
}

void WorldPainter::DrawLine(DrawContext& dc, const Camera& cam, const LineRenderer& line) {
    const Transform& t = line.GetTransform();
    std::vector<Vector2> pts;
    for (const Vector3& p : line.points) {
        Vector2 s;
        // One point that cannot be projected drops the whole line.
        if (!Project(cam, line.worldSpace ? p : t.TransformPoint(p), s)) return;
        // Near-equal neighbours are merged because dir() divides by the segment's length.
        if (pts.empty() || Distance(pts.back(), s) > 1e-3f) pts.push_back(s);
    }
    bool loop = line.loop && pts.size() > 2;
    // A loop that repeats its first point at the end would get a closing segment of almost no
    // length, so the repeat is removed.
    if (loop && Distance(pts.front(), pts.back()) <= 1e-3f) pts.pop_back();
    // Also catches an empty path, which makes points.front() below valid.
    if (pts.size() < 2) return;
    // World units to logical points, measured across the screen at the path's first point.
    Vector3 first = line.worldSpace ? line.points.front() : t.TransformPoint(line.points.front());
    Vector2 a, b;
    if (!Project(cam, first, a) || !Project(cam, first + cam.GetTransform().Right(), b)) return;
    float perUnit = Distance(a, b);
    float half = line.width * perUnit * 0.5f;
    if (half * dc.Box().scale < 0.25f) return;

    // Four points make three segments when open and four when looped, the last one running back to
    // the start through % n.
    std::size_t n = pts.size(), segments = loop ? n : n - 1;
    auto dir = [&](std::size_t i) {
        Vector2 d = pts[(i + 1) % n] - pts[i];
        return d / d.Length();
    };
    auto normal = [&](std::size_t i) {
        Vector2 d = dir(i);
        return Vector2{-d.y, d.x};
    };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto quad = [&](Vector2 p0, Vector2 p1, Vector2 n0, Vector2 n1) {
        int base = static_cast<int>(v.size());
        v.push_back(dc.Vertex(p0 - n0, line.color));
        v.push_back(dc.Vertex(p1 - n1, line.color));
        v.push_back(dc.Vertex(p1 + n1, line.color));
        v.push_back(dc.Vertex(p0 + n0, line.color));
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    };
    float dash = line.dashLength * perUnit, gap = std::max(0.0f, line.gapLength * perUnit);
    if (dash <= 0) {
        // Joints mitred, so the band keeps its width round the bends.
        std::vector<Vector2> offset(n);
        for (std::size_t i = 0; i < n; ++i) {
            bool end = !loop && (i == 0 || i == n - 1);
            if (end) {
                offset[i] = normal(i == 0 ? 0 : n - 2) * half;
                continue;
            }
            Vector2 n0 = normal((i + n - 1) % n), n1 = normal(i);
            Vector2 m = n0 + n1;
            float len = m.Length();
            m = len > 1e-4f ? m / len : n1;
            // Dividing by the cosine lengthens the offset at a bend: a right angle gives 0.707, so
            // the corner lies 1.41 halves out. The floor of 0.35 limits a sharp spike to about
            // 2.86 halves.
            float cosine = std::max(0.35f, m.x * n1.x + m.y * n1.y);
            offset[i] = m * (half / cosine);
        }
        for (std::size_t i = 0; i < segments; ++i) quad(pts[i], pts[(i + 1) % n], offset[i], offset[(i + 1) % n]);
    } else {
        float phase = 0;  // distance into the current dash-and-gap period
        float period = dash + gap;
        // The phase carries over from one segment to the next, so dashes continue round corners.
        // With dash 6 and gap 4, a segment of 8 ends 2 into the gap, and the next one starts with
        // the remaining 2 of it.
        for (std::size_t i = 0; i < segments; ++i) {
            Vector2 p0 = pts[i], d = dir(i), nm = normal(i) * half;
            float len = Distance(p0, pts[(i + 1) % n]), at = 0;
            while (at < len) {
                if (phase < dash) {
                    float piece = std::min(dash - phase, len - at);
                    if (piece > 0.05f) quad(p0 + d * at, p0 + d * (at + piece), nm, nm);  // no slivers
                    at += piece;
                    phase += piece;
                } else {
                    float piece = std::min(period - phase, len - at);
                    at += piece;
                    phase += piece;
                }
                if (phase >= period) phase = 0;
            }
        }
    }
    dc.DrawTriangles(nullptr, v, &idx);
}

void WorldPainter::Draw(DrawContext& dc, const Camera& cam, const SceneDrawables& scene) {
    std::vector<Item> items;
    items.reserve(scene.sprites.size() + scene.texts.size() + scene.lines.size() + scene.worldParticles.size());
    auto add = [&](const Component* c, int order, int sub, Kind kind) {
        items.push_back({order, sub, c->GetTransform().Position().z, c->GetInstanceId(), kind, c});
    };
    for (const SpriteRenderer* s : scene.sprites) add(s, s->sortingOrder, 0, Kind::Sprite);
    for (const WorldText* t : scene.texts) add(t, t->sortingOrder, 0, Kind::Text);
    for (const LineRenderer* l : scene.lines) add(l, l->sortingOrder, 0, Kind::Line);
    for (const ParticleEffect* p : scene.worldParticles) {
        const SpriteRenderer* owner = p->GetObject().GetComponentInParent<SpriteRenderer>();
        // With an owner, sub -1 sorts the effect below everything of the owner's order, whatever
        // its z. Without one, INT_MAX puts it after all lower orders.
        add(p, owner ? owner->sortingOrder : INT_MAX, owner ? -1 : 0, Kind::Particles);
    }
    // Order decides first, then sub, then z; the id settles ties, so equal entries do not swap
    // places between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.sub != b.sub) return a.sub < b.sub;
        if (a.z != b.z) return a.z > b.z;  // farther first: the camera looks along +z
        return a.id < b.id;
    });
    for (const Item& it : items) {
        switch (it.kind) {
            case Kind::Sprite: DrawSprite(dc, cam, *static_cast<const SpriteRenderer*>(it.what)); break;
            case Kind::Text: DrawText(dc, cam, *static_cast<const WorldText*>(it.what)); break;
            case Kind::Line: DrawLine(dc, cam, *static_cast<const LineRenderer*>(it.what)); break;
            case Kind::Particles: DrawParticles(dc, cam, *static_cast<const ParticleEffect*>(it.what)); break;
        }
    }
}

}  // namespace pelorin
