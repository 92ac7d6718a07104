#pragma once
// A frame's drawing, written down by the painters and then played on one renderer, or on
// several at once, each drawing its band of rows of a software frame on its own thread.
#include <SDL.h>

#include <vector>

namespace pelorin {

class TextureSet;

class FrameOps {
public:
    void Clear();
    void Fill(const SDL_Rect& rect, SDL_Color color, bool blend = false);
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip, SDL_Color color);
    // `opaque`: untextured triangles of full alpha, drawn without blending (far cheaper in software).
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                   bool opaque = false);
    std::size_t Size() const { return ops_.size(); }

    // Plays the rows from `firstRow` up to `endRow` of the frame on `renderer`, with the textures
    // of renderer `index` of `textures`: the ops from `from` up to `to` (all by default).
    void Play(SDL_Renderer* renderer, int index, int firstRow, int endRow, const TextureSet& textures,
              std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) const;
    // How many leading ops draw exactly the same in both.
    std::size_t SamePrefix(const FrameOps& other) const;
    // The first `count` ops.
    FrameOps Prefix(std::size_t count) const;
    bool Uses(SDL_Texture* texture) const;
    // Where to cut `height` rows into `parts` bands of about equal work, judged by the area
    // each piece of drawing covers: the first row of each band.
    std::vector<int> Split(int height, int parts) const;

private:
    enum class Kind : Uint8 { Fill, Copy, Triangles };
    struct Op {
        Kind kind;
        Uint8 flip = 0;
        bool opaque = false;
        SDL_Color color{255, 255, 255, 255};
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        float top = 0, bottom = 0;  // the output rows it may touch
        float cost = 0;             // about how much work it is, for sharing the rows out
        bool SameAs(const Op& o) const;
    };
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace pelorin
