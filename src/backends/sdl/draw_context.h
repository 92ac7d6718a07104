#pragma once
// What the painters draw with during one frame: the list the frame is written into, the
// letterbox that maps the logical screen (points, y up) to output pixels, and the sprite and
// text caches.
#include <SDL.h>

#include <vector>

#include "backends/sdl/frame_ops.h"
#include "backends/sdl/letterbox.h"
#include "platform/math.h"

namespace pelorin {

class SpriteCache;
class TextRenderer;
class FontLibrary;

struct DrawStats {
    int sprites = 0, texts = 0, images = 0, particles = 0, triangles = 0;
};

// Four corners of a picture in logical points: lower-left, lower-right, upper-right, upper-left.
struct Quad {
    Vector2 corner[4];

    static Quad Of(Rect r) {
        return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
    }
    // The point at fractions (u right, v up) of the quad, which is a parallelogram.
    Vector2 At(float u, float v) const {
        return corner[0] + (corner[1] - corner[0]) * u + (corner[3] - corner[0]) * v;
    }
    bool AxisAligned() const;
    Rect Bounds() const;
};

class DrawContext {
public:
    // `software`: the renderer draws on the processor, where copies are fast and triangles slow.
    DrawContext(FrameOps& ops, Letterbox box, SpriteCache& sprites, TextRenderer& texts, FontLibrary& fonts,
                bool software)
        : ops_(ops), box_(box), sprites_(sprites), texts_(texts), fonts_(fonts), software_(software) {}

    const Letterbox& Box() const { return box_; }
    SpriteCache& Sprites() const { return sprites_; }
    TextRenderer& Texts() const { return texts_; }
    FontLibrary& Fonts() const { return fonts_; }
    DrawStats& Stats() { return stats_; }
    bool Software() const { return software_; }

    SDL_FPoint Pixel(Vector2 logical) const {
        Vector2 p = box_.ToPixel(logical);
        return {p.x, p.y};
    }
    // Whether any of a logical rectangle lies on the screen.
    bool OnScreen(Rect r) const {
        return r.x < box_.logicalWidth && r.y < box_.logicalHeight && r.x + r.width > 0 && r.y + r.height > 0;
    }

    // A texture (or a flat colour with `texture` null) over `quad`, taking the part u0..u1,
    // v0..v1 of it (v0 at the top). Axis-aligned quads go the fast copying way.
    void DrawQuad(SDL_Texture* texture, const Quad& quad, Color color, float u0 = 0, float v0 = 0, float u1 = 1,
                  float v1 = 1);
    // Triangles in logical points with texture coordinates, one colour each vertex.
    void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>* indices,
                       bool opaque = false);
    SDL_Vertex Vertex(Vector2 logical, Color color, float u = 0, float v = 0) const;
    // A label's texture over `quad`. The software renderer shows an upright label at the
    // texture's own size when that is close (labels come in steps of size), as it scales slowly;
    // `anchor` is the point of the label that stays put.
    void DrawLabel(SDL_Texture* texture, int width, int height, const Quad& quad, Color color, Vector2 anchor);
    // The colour to ask a label to be drawn in, and the colour to draw it with then.
    unsigned LabelInk(Color c) const;
    Color LabelTint(Color c) const { return software_ ? Color{1, 1, 1, c.a} : c; }
    // A soft round particle; dots may be held back and drawn together by FlushDots().
    void AddDot(Vector2 centre, float radius, Color color);
    void FlushDots();

    static SDL_Color ToSdl(Color c);
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

private:
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip, Color color);

    FrameOps& ops_;
    Letterbox box_;
    SpriteCache& sprites_;
    TextRenderer& texts_;
    FontLibrary& fonts_;
    bool software_;
    DrawStats stats_;
    std::vector<SDL_Vertex> dots_;
    std::vector<int> dotIndices_;
};

}  // namespace pelorin
