/*
 * Turns quads, labels and dots given in logical coordinates into pixel operations recorded in
 * ops_. When software_ is set, it looks for the form that copies pixels unscaled and unturned,
 * with ready-made pictures from sprites_; where none fits, it records a scaled or turned copy or
 * triangles. Without software_, dots gather in dots_ and become one batch at FlushDots, so that
 * call decides where they stand in the drawing order.
 */
#include "backends/sdl/draw_context.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/sprite_cache.h"

namespace pelorin {

namespace {
constexpr int kTurnSteps = 128;  // angles a turned sprite is kept at: under 3 degrees apart

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Corners run from lower-left to lower-right, upper-right and upper-left. The last two tests also
// turn away mirrored, upside-down and empty quads, so a true answer means positive width and
// height. The corner opposite the first is not looked at.
bool Quad::AxisAligned() const {
    constexpr float e = 0.01f;
    return std::abs(corner[0].y - corner[1].y) < e && std::abs(corner[0].x - corner[3].x) < e &&
           corner[1].x > corner[0].x && corner[3].y > corner[0].y;
}

Rect Quad::Bounds() const {
    float x0 = corner[0].x, x1 = x0, y0 = corner[0].y, y1 = y0;
    for (const Vector2& p : corner) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Color DrawContext::ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_Vertex DrawContext::Vertex(Vector2 logical, Color color, float u, float v) const {
    return {Pixel(logical), ToSdl(color), {u, v}};
}

void DrawContext::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip,
                       Color color) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // Only a texture known to have no blending counts as solid; if SDL cannot tell, the copy is
    // recorded as a blended one.
    const bool solid = SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
    if (software_ && angle == 0 && flip == SDL_FLIP_NONE) {
        const SDL_FRect at = FrameOps::Snap(src, dst);
        const int w = static_cast<int>(at.w), h = static_cast<int>(at.h);
        // A scaled copy is not exact when clipped and would widen the region drawn again, so a
        // picture already stretched to the snapped size is copied one to one instead. If there is
        // none, the scaled copy below is used.
        if (w != src.w || h != src.h)
            if (SDL_Texture* stretched = sprites_.Stretched(texture, src, w, h)) {
                ops_.Copy(stretched, {0, 0, w, h}, at, 0, SDL_FLIP_NONE, ToSdl(color), solid);
                return;
            }
    }
    ops_.Copy(texture, src, dst, angle, flip, ToSdl(color), solid);
}

void DrawContext::DrawQuad(SDL_Texture* texture, const Quad& quad, Color color, float u0, float v0, float u1, float v1) {
    if (color.a <= 0.002f) return;
    // No texture means a flat colour: the white picture is used whole, whatever coordinates were
    // passed.
    if (!texture) texture = sprites_.White(), u0 = v0 = 0, u1 = v1 = 1;
    if (!texture) return;
    if (texture == sprites_.White() && quad.AxisAligned()) {
        // A flat rectangle is filled: stretching one pixel loses rows where a band cuts it.
        SDL_FPoint a = Pixel(quad.corner[3]), b = Pixel(quad.corner[1]);
        // Both edges are rounded and the size is their difference, so neighbours sharing an edge
        // leave no gap: 10.4 to 20.6 fills 10 up to 21, and the next rectangle starts at 21.
        int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
        ops_.Fill({x0, y0, static_cast<int>(std::lround(b.x)) - x0, static_cast<int>(std::lround(b.y)) - y0},
                  ToSdl(color), true);
        return;
    }
    int flip = SDL_FLIP_NONE;
    // Reversed texture coordinates ask for a mirrored picture. They are put in order because a
    // source rectangle needs a positive size, and the flip carries the mirroring.
    if (u1 < u0) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
    if (v1 < v0) std::swap(v0, v1), flip |= SDL_FLIP_VERTICAL;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src;
    // Keeps the source inside the texture and at least one pixel in size: in a width of 64, 0.25
    // to 0.75 gives x 16 and width 32, while 1 to 1 gives x 63 and width 1.
    src.x = std::clamp(static_cast<int>(std::lround(u0 * tw)), 0, std::max(0, tw - 1));
    src.y = std::clamp(static_cast<int>(std::lround(v0 * th)), 0, std::max(0, th - 1));
    src.w = std::clamp(static_cast<int>(std::lround(u1 * tw)) - src.x, 1, std::max(1, tw - src.x));
    src.h = std::clamp(static_cast<int>(std::lround(v1 * th)) - src.y, 1, std::max(1, th - src.y));
    if (quad.AxisAligned()) {
        SDL_FPoint a = Pixel(quad.corner[3]), b = Pixel(quad.corner[1]);  // top-left, bottom-right
        Copy(texture, src, {a.x, a.y, b.x - a.x, b.y - a.y}, 0, flip, color);
        return;
    }
    Vector2 e1 = quad.corner[1] - quad.corner[0], e3 = quad.corner[3] - quad.corner[0];
    float w = e1.Length(), h = e3.Length();
    // The edges count as square to each other when the cosine between them is below 0.001. A
    // sheared quad fails this and is drawn as triangles, since a turned copy cannot show it.
    bool rectangle = w > 0 && h > 0 && std::abs(e1.x * e3.x + e1.y * e3.y) < 1e-3f * w * h;
    if (software_ && rectangle) {
        // The software renderer copies far faster than it fills textured triangles: a sprite
        // shown whole at its own size is copied from a turned picture kept for its angle, any
        // other picture is turned while copying.
        if (e1.x * e3.y - e1.y * e3.x < 0) flip ^= SDL_FLIP_VERTICAL;  // mirrored
        // The copy is placed by its centre, the one point that turning leaves where it is.
        SDL_FPoint c = Pixel((quad.corner[0] + quad.corner[2]) * 0.5f);
        float pw = w * box_.scale, ph = h * box_.scale;
        double degrees = -std::atan2(e1.y, e1.x) * kRad2Deg;  // the screen's y runs down: clockwise
        bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
        // A picture made in whole pixels can differ from the exact size by up to about a pixel,
        // and that much is ignored here: 63.4 still counts as 64.
        if (whole && flip == SDL_FLIP_NONE && std::abs(pw - tw) < 1.01f && std::abs(ph - th) < 1.01f) {
            // Picks the nearest kept angle: 45 degrees is step 16 of 128. Steps are 2.8125 degrees
            // apart, so the picture is at most about 1.4 degrees off.
            int bucket = static_cast<int>(std::lround(degrees / 360.0 * kTurnSteps)), turnedW = 0, turnedH = 0;
            if (SDL_Texture* turned = sprites_.Turned(texture, bucket, kTurnSteps, turnedW, turnedH)) {
                // The turned picture has its own size, so it is centred anew and rounded to whole
                // pixels, which lets Copy take it unscaled.
                float x = std::round(c.x - turnedW * 0.5f), y = std::round(c.y - turnedH * 0.5f);
                Copy(turned, {0, 0, turnedW, turnedH},
                     {x, y, static_cast<float>(turnedW), static_cast<float>(turnedH)}, 0, SDL_FLIP_NONE, color);
                return;
            }
        }
        Copy(texture, src, {c.x - pw / 2, c.y - ph / 2, pw, ph}, degrees, flip, color);
        return;
    }
    // Triangles have no flip of their own, so the flips go back into the texture coordinates,
    // taken from the clamped source. The lower corners get the larger v because texture rows run
    // downwards.
    float su0 = static_cast<float>(src.x) / tw, su1 = static_cast<float>(src.x + src.w) / tw;
    float sv0 = static_cast<float>(src.y) / th, sv1 = static_cast<float>(src.y + src.h) / th;
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(su0, su1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(sv0, sv1);
    SDL_Vertex v[4] = {Vertex(quad.corner[0], color, su0, sv1), Vertex(quad.corner[1], color, su1, sv1),
                       Vertex(quad.corner[2], color, su1, sv0), Vertex(quad.corner[3], color, su0, sv0)};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    ops_.Triangles(texture, v, 4, kIndices, 6);
}

// Packs the colour as 0xRRGGBB without its alpha: red 255, green 128, blue 0 give 0xFF8000.
// Otherwise the ink is white, which takes on whatever colour it is multiplied by.
unsigned DrawContext::LabelInk(Color c) const {
    if (!software_) return 0xFFFFFF;
    SDL_Color b = ToSdl(c);
    return (static_cast<unsigned>(b.r) << 16) | (static_cast<unsigned>(b.g) << 8) | b.b;
}

// A label shrunk to no less than 85% is still copied at its own pixel size, which spares the
// scaling but lets it reach past its quad. At scale 1, a label 100 wide in a quad 90 wide with
// anchor 0.5 sticks out 5 on each side.
void DrawContext::DrawLabel(SDL_Texture* texture, int width, int height, const Quad& quad, Color color, Vector2 anchor) {
    if (software_ && quad.AxisAligned()) {
        Rect r = quad.Bounds();
        float w = width / box_.scale, h = height / box_.scale;
        if (r.width <= w * 1.001f && r.width >= w * 0.85f && r.height <= h * 1.001f && r.height >= h * 0.85f) {
            Vector2 at{r.x + anchor.x * r.width, r.y + anchor.y * r.height};
            Vector2 p = box_.ToPixel({at.x - anchor.x * w, at.y + (1 - anchor.y) * h});  // top-left
            Copy(texture, {0, 0, width, height},
                 {std::round(p.x), std::round(p.y), static_cast<float>(width), static_cast<float>(height)}, 0,
                 SDL_FLIP_NONE, color);
            return;
        }
    }
    DrawQuad(texture, quad, color);
}

void DrawContext::AddDot(Vector2 centre, float radius, Color color) {
    if (color.a <= 0.004f) return;
    float r = radius * box_.scale;
    // Measured in pixels, so the same dot may be dropped in a small window and drawn in a large
    // one. Dropped dots are not counted in the stats.
    if (r < 0.3f) return;
    if (software_) {
        // Dots come ready coloured: tinting while copying is the slow way on the processor.
        int d = std::max(1, static_cast<int>(std::lround(2 * r)));
        if (SDL_Texture* dot = sprites_.Dot(d, ToSdl(color))) {
            int tw = d, th = d;
            SDL_QueryTexture(dot, nullptr, nullptr, &tw, &th);
            SDL_FPoint p = Pixel(centre);
            // Tinted white, as the colour is already in the picture.
            Copy(dot, {0, 0, tw, th}, {std::round(p.x - d * 0.5f), std::round(p.y - d * 0.5f), static_cast<float>(d),
                                        static_cast<float>(d)},
                 0, SDL_FLIP_NONE, Color::White());
        }
        ++stats_.particles;
        return;
    }
    // Each dot adds four vertices, so its indices are shifted by those already there: the second
    // dot uses 4, 5, 6 and 4, 6, 7.
    int base = static_cast<int>(dots_.size());
    dots_.push_back(Vertex({centre.x - radius, centre.y - radius}, color, 0, 1));
    dots_.push_back(Vertex({centre.x + radius, centre.y - radius}, color, 1, 1));
    dots_.push_back(Vertex({centre.x + radius, centre.y + radius}, color, 1, 0));
    dots_.push_back(Vertex({centre.x - radius, centre.y + radius}, color, 0, 0));
    for (int k : {0, 1, 2, 0, 2, 3}) dotIndices_.push_back(base + k);
    ++stats_.particles;
}

// Records the gathered dots as one operation, above what was recorded before it. Call it before
// recording anything that must cover them.
void DrawContext::FlushDots() {
    if (dots_.empty()) return;
    DrawTriangles(sprites_.Dot(), dots_, &dotIndices_);
    dots_.clear();
    dotIndices_.clear();
}

// Without `indices`, a null list and a count of 0 are passed on, and the vertices are used in the
// order given.
void DrawContext::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                const std::vector<int>* indices, bool opaque) {
    if (vertices.empty()) return;
    ops_.Triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices ? indices->data() : nullptr,
                   indices ? static_cast<int>(indices->size()) : 0, opaque);
}

}  // namespace pelorin
