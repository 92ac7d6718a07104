/*
 * Records a frame as a list of drawing operations and replays it on one or more renderers, whole
 * or cut to a clip. Fill(), Copy() and Triangles() append in painting order and work out, for each
 * operation, its bounds, whether it fully covers them and a rough cost. Split() turns the costs
 * into bands of rows, while Digest(), SameOp(), Reach(), Cover() and ClipExact() describe single
 * operations by index, so that two lists can be compared. On replay an operation is first offered
 * to BlendDirect(), which writes straight into the surface, and otherwise goes to Draw(). Indices
 * hold until Clear() or DropHiddenFill() changes the list.
 */
#include "backends/sdl/frame_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/sdl/pixel_blend.h"
#include "backends/sdl/texture_set.h"

namespace pelorin {

namespace {

// Pixels a picture's edge may spill over by: SDL rounds edges down, and filters one pixel out.
constexpr int kSpill = 2;

// Rounds outwards and adds the spill: edges at 10.4 and 20.2 give x 8 and width 15. Too large a
// result only costs time, while too small a one would make Play() skip something visible.
SDL_Rect Around(float left, float top, float right, float bottom) {
    int x0 = static_cast<int>(std::floor(left)) - kSpill, y0 = static_cast<int>(std::floor(top)) - kSpill;
    int x1 = static_cast<int>(std::ceil(right)) + kSpill, y1 = static_cast<int>(std::ceil(bottom)) + kSpill;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The running hash feeds into each step, so the same values in another order give another result.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

// Zeroed first, so a type shorter than eight bytes, such as the four of an SDL_Color, leaves no
// stray bits in the hash.
template <class T>
std::uint64_t Bits(T v) {
    std::uint64_t out = 0;
    std::memcpy(&out, &v, std::min(sizeof v, sizeof out));
    return out;
}

// Takes eight bytes at a time, then the rest padded with zeros: 20 bytes make two words and a tail
// of four. memcpy allows data of any alignment.
std::uint64_t MixBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, p += 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        h = Mix(h, v);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    return Mix(h, tail);
}

}  // namespace

// The three go together, because operations hold offsets into the vertices and indices.
void FrameOps::Clear() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameOps::Fill(const SDL_Rect& rect, SDL_Color color, bool blend) {
    Op op{Kind::Fill};
    op.color = color;
    op.flip = blend;  // a fill has no flip; the byte says whether it blends
    // For a fill, src is the place on the screen and dst stays unused.
    op.src = rect;
    op.top = static_cast<float>(rect.y);
    op.bottom = static_cast<float>(rect.y + rect.h);
    op.reach = {rect.x, rect.y, std::max(0, rect.w), std::max(0, rect.h)};
    // A blending fill at full alpha counts too, as Draw() turns blending off for it.
    op.covers = !(blend && color.a < 255);  // drawn without blending
    // Costs are only weights for Split(): a 100 by 50 fill counts 1000, an upright copy of that
    // size 5200.
    op.cost = 0.2f * rect.w * rect.h;
    ops_.push_back(op);
}

SDL_FRect FrameOps::Snap(const SDL_Rect& src, const SDL_FRect& dst) {
    // Whole pixels: SDL cuts fractions off, and a picture one pixel off its own size is
    // stretched, which is slow on the processor and blurs it.
    float x = std::round(dst.x), y = std::round(dst.y);
    // Within 0.75 of its own size a picture keeps that size: 64 wide, asked for at 64.5, stays 64.
    // Otherwise both edges are rounded, not the width, so neighbours sharing an edge still meet: x
    // 10.4 and width 80.3 run from 10 to 91, which is 81.
    float w = std::abs(dst.w - src.w) < 0.75f ? src.w : std::round(dst.x + dst.w) - x;
    float h = std::abs(dst.h - src.h) < 0.75f ? src.h : std::round(dst.y + dst.h) - y;
    return {x, y, w, h};
}

void FrameOps::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip,
                    SDL_Color color, bool solid) {
    Op op{Kind::Copy};
    op.texture = texture;
    op.src = src;
    op.dst = angle == 0 ? Snap(src, dst) : dst;
    op.angle = angle;
    op.flip = static_cast<Uint8>(flip);
    op.color = color;
    float cy = dst.y + dst.h * 0.5f;
    // A turned picture stays inside the circle through its corners whatever the angle: 30 by 40
    // reaches 25 from its centre.
    float reach = angle == 0 ? dst.h * 0.5f : std::sqrt(dst.w * dst.w + dst.h * dst.h) * 0.5f;
    op.top = cy - reach - 1;
    op.bottom = cy + reach + 1;
    if (angle == 0) {
        op.reach = Around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
        // Copied without blending onto whole pixels (see Snap): it sets exactly its rectangle.
        op.covers = solid && color.a == 255 && flip == SDL_FLIP_NONE;
        // Cover() hands this rectangle out as fully painted, so the spill of Around() has to go;
        // with it, pixels next to the picture would count as covered.
        if (op.covers)
            op.reach = {static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w),
                        static_cast<int>(op.dst.h)};
    } else {
        float cx = dst.x + dst.w * 0.5f;
        op.reach = Around(cx - reach, cy - reach, cx + reach, cy + reach);
    }
    op.cost = dst.w * dst.h * (angle == 0 ? 1.0f : 4.0f) + 200;
    ops_.push_back(op);
}

void FrameOps::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                         int indexCount, bool opaque) {
    // The bounds below start from the first vertex, so there has to be one.
    if (count <= 0) return;
    Op op{Kind::Triangles};
    op.texture = texture;
    // With a texture the blending follows the texture, so the flag is kept for flat triangles
    // alone.
    op.opaque = opaque && !texture;
    // Offsets, not pointers, since the vectors move as they grow. The indices themselves are
    // stored unchanged and count from this operation's first vertex.
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = count;
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = indices ? indexCount : 0;
    float left = vertices[0].position.x, right = left;
    op.top = vertices[0].position.y;
    op.bottom = op.top;
    for (int i = 0; i < count; ++i) {
        op.top = std::min(op.top, vertices[i].position.y);
        op.bottom = std::max(op.bottom, vertices[i].position.y);
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
    }
    op.reach = Around(left, op.top, right, op.bottom);
    // SDL draws two textured triangles that make an upright rectangle as one (stretched) copy.
    auto at = [&](int k) { return vertices[indices ? indices[k] : k].position; };
    // Corners (0,0), (10,0), (10,10), (0,0), (10,10), (0,10) pass with x 0 and 10, y 0 and 10. A
    // third x or y fails at once, and six corners on one upright or level line fail at the end.
    auto upright = [&](int t) {  // the six corners of two triangles from t on take two x and two y
        float x0 = at(t).x, y0 = at(t).y, x1 = x0, y1 = y0;
        for (int k = t; k < t + 6; ++k) {
            const SDL_FPoint p = at(k);
            if (p.x != x0 && p.x != x1) {
                if (x1 != x0) return false;
                x1 = p.x;
            }
            if (p.y != y0 && p.y != y1) {
                if (y1 != y0) return false;
                y1 = p.y;
            }
        }
        return x1 != x0 && y1 != y0;
    };
    const int corners = indices ? indexCount : count;
    // Steps by one triangle, not two, so a pair that starts at an odd triangle is found as well:
    // nine corners are tested from 0 and from 3.
    for (int t = 0; texture && t + 6 <= corners && !op.quadLike; t += 3) op.quadLike = upright(t);
    // Twice the area of the bounds plus 100 a triangle: two triangles over 10 by 10 pixels count
    // 400.
    op.cost = 2.0f * (right - left) * (op.bottom - op.top) + 100.0f * (indices ? indexCount : count) / 3;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    ops_.push_back(op);
}

// Returns the first row of each band, starting with 0, so that the bands cost about the same. Each
// operation's cost is spread evenly over the rows between its top and bottom, clamped to the
// screen.
std::vector<int> FrameOps::Split(int height, int parts) const {
    std::vector<int> first{0};
    if (parts <= 1 || height <= 0) return first;
    std::vector<float> rows(height + 1, 0);
    for (const Op& op : ops_) {
        int a = std::clamp(static_cast<int>(op.top), 0, height - 1), b = std::clamp(static_cast<int>(op.bottom), a, height - 1);
        float share = op.cost / (b - a + 1);
        for (int y = a; y <= b; ++y) rows[y] += share;
    }
    float total = 0;
    for (float v : rows) total += v;
    float sum = 0;
    int y = 0;
    for (int part = 1; part < parts; ++part) {
        // The row that would reach the goal starts the next band. With rows costing 1, 1, 1 and 5
        // and two parts the goal is 4, so the second band starts at row 3.
        float goal = total * part / parts;
        while (y < height - 1 && sum + rows[y] < goal) sum += rows[y++];
        // Starts strictly increase, even when one row holds most of the cost or the list is empty.
        first.push_back(std::max(first.back() + 1, y));
    }
    return first;
}

// Compares what decides the picture. Bounds follow from these fields and the vertices, cost
// matters only to Split(), and the offsets may differ between lists holding the same triangles;
// SameOp() compares the vertices and indices themselves.
bool FrameOps::Op::SameAs(const Op& o) const {
    auto rect = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    return kind == o.kind && flip == o.flip && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && texture == o.texture && rect(src, o.src) &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
           vertexCount == o.vertexCount && indexCount == o.indexCount && opaque == o.opaque && covers == o.covers;
}

void FrameOps::Play(SDL_Renderer* r, int index, const SDL_Rect& clip, const TextureSet& textures,
                    SDL_Surface* pixels) const {
    SDL_RenderSetClipRect(r, &clip);
    for (const Op& op : ops_) {
        const SDL_Rect& a = op.reach;
        // Rectangles that merely touch do not overlap: one ending at x 10 is skipped for a clip
        // starting at 10.
        if (a.x >= clip.x + clip.w || a.x + a.w <= clip.x || a.y >= clip.y + clip.h || a.y + a.h <= clip.y) continue;
        SDL_Texture* t = textures.On(op.texture, index);
        // No texture at all is normal for fills and flat triangles; one that this renderer does
        // not have leaves the operation out.
        if (op.texture && !t) continue;
        if (!BlendDirect(r, t, op, textures, pixels, clip)) Draw(r, t, op);
    }
    // SDL queues its commands, so they are carried out here, before the caller goes on to use the
    // target.
    SDL_RenderFlush(r);
    SDL_RenderSetClipRect(r, nullptr);
}

// Like Play(), but draws just the listed operations, without testing their reach. The indices must
// be valid for this list and ascending, or pictures would be painted in the wrong order.
void FrameOps::PlayClipped(SDL_Renderer* r, int index, const SDL_Rect& clip, const std::uint32_t* which,
                           std::size_t count, const TextureSet& textures, SDL_Surface* pixels) const {
    SDL_RenderSetClipRect(r, &clip);
    for (std::size_t k = 0; k < count; ++k) {
        const Op& op = ops_[which[k]];
        SDL_Texture* t = textures.On(op.texture, index);
        if (op.texture && !t) continue;
        if (!BlendDirect(r, t, op, textures, pixels, clip)) Draw(r, t, op);
    }
    SDL_RenderFlush(r);
    SDL_RenderSetClipRect(r, nullptr);
}

// Returns true when it has drawn the operation, false to leave it to Draw(). It takes see-through
// fills, and blended copies at their own size without turn, flip or tint; without a surface
// nothing is taken.
bool FrameOps::BlendDirect(SDL_Renderer* r, SDL_Texture* t, const Op& op, const TextureSet& textures,
                           SDL_Surface* pixels, const SDL_Rect& clip) const {
    // A surface that needs locking has no pixels that can be addressed directly.
    if (!pixels || SDL_MUSTLOCK(pixels)) return false;
    if (op.kind == Kind::Fill && op.flip && op.color.a < 255) {  // a see-through fill
        // The blend reads what lies beneath, so SDL's queued drawing must be in the surface first.
        SDL_RenderFlush(r);
        PixelBlend::Fill(pixels, clip, op.src, op.color);
        return true;
    }
    // Comparing floats exactly works here, because Snap() assigns the source size itself when it
    // keeps a picture unscaled.
    if (op.kind != Kind::Copy || op.angle != 0 || op.flip != SDL_FLIP_NONE || op.dst.w != op.src.w ||
        op.dst.h != op.src.h || op.color.r != 255 || op.color.g != 255 || op.color.b != 255 || op.color.a != 255)
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    // Textures copied without blending, or blended in another mode, stay with SDL.
    if (SDL_GetTextureBlendMode(t, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    const SDL_Surface* from = textures.PixelsOf(op.texture);
    // SDL cuts a part that overhangs its picture down and stretches what is left over the place.
    if (!from || SDL_MUSTLOCK(from) || op.src.x < 0 || op.src.y < 0 || op.src.x + op.src.w > from->w ||
        op.src.y + op.src.h > from->h)
        return false;
    SDL_RenderFlush(r);  // what SDL was given before this lands first
    // Whole pixels (see Snap): SDL cuts the fractions off the same way.
    PixelBlend::Copy(pixels, clip, from, op.src, static_cast<int>(op.dst.x), static_cast<int>(op.dst.y));
    return true;
}

// Draws through SDL. Other operations may share the texture, so its tint, alpha and blend mode are
// put back afterwards; full white and opaque is taken as the resting state.
void FrameOps::Draw(SDL_Renderer* r, SDL_Texture* t, const Op& op) const {
    switch (op.kind) {
        case Kind::Fill: {
            SDL_SetRenderDrawBlendMode(r, op.flip && op.color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRect(r, &op.src);
            break;
        }
        case Kind::Copy: {
            // Opaque pictures are copied without blending; a fading one needs blending back.
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(t, &mode);
            bool reblend = mode == SDL_BLENDMODE_NONE && op.color.a < 255;
            if (reblend) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(t, op.color.a);
            if (op.flip == SDL_FLIP_NONE && op.angle == 0)
                SDL_RenderCopyF(r, t, &op.src, &op.dst);
            else
                SDL_RenderCopyExF(r, t, &op.src, &op.dst, op.angle, nullptr, static_cast<SDL_RendererFlip>(op.flip));
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            if (reblend) SDL_SetTextureBlendMode(t, mode);
            break;
        }
        case Kind::Triangles: {
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            if (t) SDL_GetTextureBlendMode(t, &mode);
            // Textured triangles blend by the texture's own mode, which is switched for this call;
            // the renderer's mode set below governs flat ones.
            if (t && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawBlendMode(r, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // Passing the operation's own first vertex as the base is what lets its indices count
            // from zero.
            SDL_RenderGeometry(r, t, vertices_.data() + op.firstVertex, op.vertexCount,
                               op.indexCount ? indices_.data() + op.firstIndex : nullptr, op.indexCount);
            if (t && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(t, mode);
            break;
        }
    }
}

SDL_Rect FrameOps::Reach(std::size_t i) const { return ops_[i].reach; }

// An empty rectangle means that nothing is certain to be painted over, not that nothing is drawn.
SDL_Rect FrameOps::Cover(std::size_t i) const { return ops_[i].covers ? ops_[i].reach : SDL_Rect{0, 0, 0, 0}; }

// Whether a piece drawn under a clip matches the same piece of the whole. A 64 by 64 picture shown
// at 64 by 64 does, but stretched upright to 80 by 80 it is not relied on.
bool FrameOps::ClipExact(std::size_t i) const {
    const Op& op = ops_[i];
    switch (op.kind) {
        case Kind::Fill: return true;
        case Kind::Copy:
            // A turned or flipped copy is stretched whole into a picture of its own first.
            return op.angle != 0 || op.flip != SDL_FLIP_NONE || (op.dst.w == op.src.w && op.dst.h == op.src.h);
        // Such a pair may be drawn as a stretched copy, so it is treated like one.
        case Kind::Triangles: return !op.quadLike;
    }
    return false;
}

// Equal digests only suggest equal operations; SameOp() settles it. Neither the index nor the
// offsets go in, so an operation that moved within the list keeps its digest. The texture goes in
// by address, which means something only while that texture exists.
std::uint64_t FrameOps::Digest(std::size_t i) const {
    const Op& op = ops_[i];
    // Kind, flip, opaque and covers take separate bits: a copy flipped horizontally sets bit 8, a
    // covering one bit 17.
    std::uint64_t h = Mix(static_cast<std::uint64_t>(op.kind) | op.flip << 8 | std::uint64_t{op.opaque} << 16 |
                              std::uint64_t{op.covers} << 17,
                          Bits(op.color));
    h = Mix(h, reinterpret_cast<std::uintptr_t>(op.texture));
    h = MixBytes(h, &op.src, sizeof op.src);
    h = MixBytes(h, &op.dst, sizeof op.dst);
    h = Mix(h, Bits(op.angle));
    if (op.kind == Kind::Triangles) {
        h = MixBytes(h, vertices_.data() + op.firstVertex, sizeof(SDL_Vertex) * op.vertexCount);
        if (op.indexCount) h = MixBytes(h, indices_.data() + op.firstIndex, sizeof(int) * op.indexCount);
    }
    return h;
}

bool FrameOps::SameOp(std::size_t i, const FrameOps& other, std::size_t j) const {
    const Op &a = ops_[i], &b = other.ops_[j];
    if (!a.SameAs(b)) return false;
    if (a.kind != Kind::Triangles) return true;
    // One count serves both sides, since SameAs() has already matched them. The zero test keeps
    // memcmp away from the null pointers of empty vectors.
    auto same = [](auto* x, auto* y, int count) { return count == 0 || std::memcmp(x, y, sizeof *x * count) == 0; };
    return same(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex, a.vertexCount) &&
           same(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex, a.indexCount);
}

// Removes an unblended first fill when a later opaque picture hides all of it. Whatever was drawn
// in between is hidden there too, so the fill cannot show through.
void FrameOps::DropHiddenFill() {
    if (ops_.empty() || ops_[0].kind != Kind::Fill || ops_[0].flip) return;
    const SDL_Rect& fill = ops_[0].src;
    for (std::size_t k = 1; k < ops_.size(); ++k) {
        const Op& op = ops_[k];
        if (op.kind != Kind::Copy || op.angle != 0 || op.flip != SDL_FLIP_NONE || op.color.a != 255 || !op.texture)
            continue;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        // Asks the texture itself: a picture that blends may let the fill through.
        if (SDL_GetTextureBlendMode(op.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE) continue;
        // Whole pixels both ways (see Snap), so this is exactly what it covers.
        if (op.dst.x <= fill.x && op.dst.y <= fill.y && op.dst.x + op.dst.w >= fill.x + fill.w &&
            op.dst.y + op.dst.h >= fill.y + fill.h) {
            // Every later operation moves down one index, so indices taken earlier no longer fit.
            ops_.erase(ops_.begin());
            return;
        }
    }
}

}  // namespace pelorin
