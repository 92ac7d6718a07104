#pragma once
// A frame's drawing, written down by the painters and then played on one renderer, or on
// several at once, each drawing its band of rows of a software frame on its own thread.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pelorin {

class TextureSet;

class FrameOps {
public:
    void Clear();
    void Fill(const SDL_Rect& rect, SDL_Color color, bool blend = false);
    // `solid`: the picture has no see-through pixel (its texture copies without blending).
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip, SDL_Color color,
              bool solid = false);
    // `opaque`: untextured triangles of full alpha, drawn without blending (far cheaper in software).
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                   bool opaque = false);
    // Where a copy of `src` to `dst` lands, in whole pixels (an unturned one).
    static SDL_FRect Snap(const SDL_Rect& src, const SDL_FRect& dst);
    std::size_t Size() const { return ops_.size(); }

    // Plays every op on `renderer`, clipped to `clip`, with the textures of renderer `index` of
    // `textures` (each band of a software frame has its own renderer, drawing its own rows).
    // `pixels`: the ARGB8888 picture a software renderer draws on, where plain blended copies
    // are then drawn directly (see PixelBlend); null to leave all to SDL.
    void Play(SDL_Renderer* renderer, int index, const SDL_Rect& clip, const TextureSet& textures,
              SDL_Surface* pixels = nullptr) const;
    // Where to cut `height` rows into `parts` bands of about equal work, judged by the area
    // each piece of drawing covers: the first row of each band.
    std::vector<int> Split(int height, int parts) const;

    // One op at a time, for working out what changed between two frames.
    SDL_Texture* TextureOf(std::size_t i) const { return ops_[i].texture; }
    // The output pixels op `i` may change: a little wider than it draws, as SDL rounds its edges.
    SDL_Rect Reach(std::size_t i) const;
    // Whether op `i` draws the same pixels inside any clip rectangle as it does unclipped. SDL's
    // stretched copies sample from where the clipped part starts, so they are not, nor textured
    // triangles that make an upright rectangle (SDL draws those as a stretched copy).
    bool ClipExact(std::size_t i) const;
    // The pixels op `i` sets whatever was under them (an opaque fill or copy); empty if none.
    SDL_Rect Cover(std::size_t i) const;
    // A digest of op `i` (its texture by address), and whether it draws as op `j` of `other`.
    std::uint64_t Digest(std::size_t i) const;
    bool SameOp(std::size_t i, const FrameOps& other, std::size_t j) const;
    // Plays the ops `which` only, in that order, clipped to `clip`.
    void PlayClipped(SDL_Renderer* renderer, int index, const SDL_Rect& clip, const std::uint32_t* which,
                     std::size_t count, const TextureSet& textures, SDL_Surface* pixels = nullptr) const;
    // A leading opaque fill wholly painted over by a later opaque copy is not drawn.
    void DropHiddenFill();

private:
    enum class Kind : Uint8 { Fill, Copy, Triangles };
    struct Op {
        Kind kind;
        Uint8 flip = 0;
        bool opaque = false;
        bool covers = false;  // sets every pixel of `reach` (then exactly its rectangle)
        bool quadLike = false;  // textured triangles, two of them an upright rectangle
        SDL_Color color{255, 255, 255, 255};
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        float top = 0, bottom = 0;  // the output rows it may touch
        SDL_Rect reach{};           // and the pixels
        float cost = 0;             // about how much work it is, for sharing the rows out
        bool SameAs(const Op& o) const;
    };
    void Draw(SDL_Renderer* renderer, SDL_Texture* t, const Op& op) const;
    // Draws a plain blended copy on `pixels` directly, when it is one; false to leave it to SDL.
    bool BlendDirect(SDL_Renderer* renderer, SDL_Texture* t, const Op& op, const TextureSet& textures,
                     SDL_Surface* pixels, const SDL_Rect& clip) const;
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace pelorin
