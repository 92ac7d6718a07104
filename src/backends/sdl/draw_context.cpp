#include "backends/sdl/draw_context.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/sprite_cache.h"

namespace pelorin {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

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

void DrawContext::DrawQuad(SDL_Texture* texture, const Quad& quad, Color color, float u0, float v0, float u1, float v1) {
    if (color.a <= 0.002f) return;
    if (!texture) texture = sprites_.White(), u0 = v0 = 0, u1 = v1 = 1;
    if (!texture) return;
    if (quad.AxisAligned()) {
        int flip = SDL_FLIP_NONE;
        if (u1 < u0) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
        if (v1 < v0) std::swap(v0, v1), flip |= SDL_FLIP_VERTICAL;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_Rect src;
        src.x = std::clamp(static_cast<int>(std::lround(u0 * tw)), 0, std::max(0, tw - 1));
        src.y = std::clamp(static_cast<int>(std::lround(v0 * th)), 0, std::max(0, th - 1));
        src.w = std::clamp(static_cast<int>(std::lround(u1 * tw)) - src.x, 1, std::max(1, tw - src.x));
        src.h = std::clamp(static_cast<int>(std::lround(v1 * th)) - src.y, 1, std::max(1, th - src.y));
        SDL_FPoint a = Pixel(quad.corner[3]), b = Pixel(quad.corner[1]);  // top-left, bottom-right
        SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    SDL_Vertex v[4] = {Vertex(quad.corner[0], color, u0, v1), Vertex(quad.corner[1], color, u1, v1),
                       Vertex(quad.corner[2], color, u1, v0), Vertex(quad.corner[3], color, u0, v0)};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void DrawContext::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                const std::vector<int>* indices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices ? indices->data() : nullptr, indices ? static_cast<int>(indices->size()) : 0);
}

}  // namespace pelorin
