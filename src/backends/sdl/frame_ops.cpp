#include "backends/sdl/frame_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/sdl/texture_set.h"

namespace pelorin {

void FrameOps::Clear() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameOps::Fill(const SDL_Rect& rect, SDL_Color color, bool blend) {
    Op op{Kind::Fill};
    op.color = color;
    op.flip = blend;  // a fill has no flip; the byte says whether it blends
    op.src = rect;
    op.top = static_cast<float>(rect.y);
    op.bottom = static_cast<float>(rect.y + rect.h);
    op.cost = 0.2f * rect.w * rect.h;
    ops_.push_back(op);
}

void FrameOps::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip,
                    SDL_Color color) {
    Op op{Kind::Copy};
    op.texture = texture;
    op.src = src;
    // Whole pixels: SDL cuts fractions off, and a picture one pixel off its own size is
    // stretched, which is slow on the processor and blurs it.
    float x = std::round(dst.x), y = std::round(dst.y);
    float w = std::abs(dst.w - src.w) < 0.75f ? src.w : std::round(dst.x + dst.w) - x;
    float h = std::abs(dst.h - src.h) < 0.75f ? src.h : std::round(dst.y + dst.h) - y;
    op.dst = angle == 0 ? SDL_FRect{x, y, w, h} : dst;
    op.angle = angle;
    op.flip = static_cast<Uint8>(flip);
    op.color = color;
    float cy = dst.y + dst.h * 0.5f;
    float reach = angle == 0 ? dst.h * 0.5f : std::sqrt(dst.w * dst.w + dst.h * dst.h) * 0.5f;
    op.top = cy - reach - 1;
    op.bottom = cy + reach + 1;
    op.cost = dst.w * dst.h * (angle == 0 ? 1.0f : 4.0f) + 200;
    ops_.push_back(op);
}

void FrameOps::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                         int indexCount, bool opaque) {
    if (count <= 0) return;
    Op op{Kind::Triangles};
    op.texture = texture;
    op.opaque = opaque && !texture;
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
    op.cost = 2.0f * (right - left) * (op.bottom - op.top) + 100.0f * (indices ? indexCount : count) / 3;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    ops_.push_back(op);
}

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
        float goal = total * part / parts;
        while (y < height - 1 && sum + rows[y] < goal) sum += rows[y++];
        first.push_back(std::max(first.back() + 1, y));
    }
    return first;
}

bool FrameOps::Op::SameAs(const Op& o) const {
    auto rect = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    return kind == o.kind && flip == o.flip && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && texture == o.texture && rect(src, o.src) &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
           vertexCount == o.vertexCount && indexCount == o.indexCount;
}

std::size_t FrameOps::SamePrefix(const FrameOps& other) const {
    std::size_t n = std::min(ops_.size(), other.ops_.size()), i = 0;
    for (; i < n; ++i) {
        const Op &a = ops_[i], &b = other.ops_[i];
        if (!a.SameAs(b)) break;
        if (a.kind != Kind::Triangles) continue;
        auto same = [](auto* x, auto* y, int count) { return count == 0 || std::memcmp(x, y, sizeof *x * count) == 0; };
        if (!same(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex, a.vertexCount) ||
            !same(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex, a.indexCount))
            break;
    }
    return i;
}

FrameOps FrameOps::Prefix(std::size_t count) const {
    FrameOps out;
    out.ops_.assign(ops_.begin(), ops_.begin() + std::min(count, ops_.size()));
    out.vertices_ = vertices_;
    out.indices_ = indices_;
    return out;
}

bool FrameOps::Uses(SDL_Texture* texture) const {
    for (const Op& op : ops_)
        if (op.texture == texture) return true;
    return false;
}

void FrameOps::Play(SDL_Renderer* r, int index, int firstRow, int endRow, const TextureSet& textures,
                    std::size_t from, std::size_t to) const {
    // Every band's renderer sees the whole picture, clipped to its rows.
    SDL_Rect rows{0, firstRow, 1 << 15, endRow - firstRow};
    SDL_RenderSetClipRect(r, &rows);
    to = std::min(to, ops_.size());
    for (std::size_t i = from; i < to; ++i) {
        const Op& op = ops_[i];
        if (op.bottom < firstRow || op.top > endRow) continue;  // wholly in another band
        SDL_Texture* t = textures.On(op.texture, index);
        if (op.texture && !t) continue;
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
                if (t && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawBlendMode(r, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(r, t, vertices_.data() + op.firstVertex, op.vertexCount,
                                   op.indexCount ? indices_.data() + op.firstIndex : nullptr, op.indexCount);
                if (t && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(t, mode);
                break;
            }
        }
    }
    SDL_RenderFlush(r);
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace pelorin
