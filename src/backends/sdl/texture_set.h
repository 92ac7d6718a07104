#pragma once
// Makes textures on every renderer that draws a frame. A software frame is drawn in bands, one
// renderer per band on its own thread, and a texture belongs to one renderer, so each picture
// has a twin per band; the first renderer's texture names them all.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pelorin {

class TextureSet {
public:
    explicit TextureSet(std::vector<SDL_Renderer*> renderers);
    ~TextureSet();
    TextureSet(const TextureSet&) = delete;
    TextureSet& operator=(const TextureSet&) = delete;

    // Takes `surface` (freed here). Pictures without a see-through pixel are copied without
    // blending unless `blend` says otherwise. Null when no texture could be made.
    SDL_Texture* Make(SDL_Surface* surface, bool forceBlend = false);
    void Destroy(SDL_Texture* texture);
    // The texture of renderer `index` that stands for `texture`.
    SDL_Texture* On(SDL_Texture* texture, int index) const;
    // What `texture` holds: a number of its own for each texture made (0 for none), so a texture
    // made at the address of one freed is told apart from it. Textures are never drawn into.
    std::uint64_t PictureOf(SDL_Texture* texture) const {
        auto it = pictures_.find(texture);
        return it != pictures_.end() ? it->second : 0;
    }
    // Part `src` of `texture` stretched to `width` x `height` once, to be copied unscaled: SDL
    // samples a stretched copy from where its clipped part starts, so a copy stretched while
    // drawing changes where a clip (a band's edge, a redrawn rectangle) cuts it. Kept while
    // used; null when it cannot be made (then the copy is stretched while drawing).
    SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect& src, int width, int height);
    // The pixels of a see-through picture (ARGB8888), for copies blended without SDL; null for
    // an opaque one, or one whose pixels were not kept.
    const SDL_Surface* PixelsOf(SDL_Texture* texture) const {
        auto it = pixels_.find(texture);
        return it != pixels_.end() ? it->second : nullptr;
    }
    // Frees the stretched pictures not used in the frame that ends.
    void EndFrame();
    int Count() const { return static_cast<int>(renderers_.size()); }
    std::size_t Live() const { return twins_.size(); }

private:
    // One texture made on every renderer: kept under the first, or all freed when one is missing.
    SDL_Texture* Keep(const std::vector<SDL_Texture*>& made);
    void KeepPixels(SDL_Texture* texture, SDL_Surface* pixels);
    // `s` as a texture of renderer `r` whose pixels can be read (`view` shows them); null if not.
    static SDL_Texture* Readable(SDL_Renderer* r, SDL_Surface* s, SDL_Surface*& view);

    std::vector<SDL_Renderer*> renderers_;
    std::unordered_map<SDL_Texture*, std::vector<SDL_Texture*>> twins_;  // the others, by renderer 1..
    std::unordered_map<SDL_Texture*, std::uint64_t> pictures_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;
    bool keepPixels_ = false;  // software renderers: pictures blended without SDL need them
    struct Stretch {
        SDL_Texture* from;
        SDL_Rect src;
        int width, height;
        SDL_Texture* made;
        std::uint64_t lastUsed;
    };
    std::unordered_multimap<SDL_Texture*, Stretch> stretched_;  // by the texture stretched
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace pelorin
