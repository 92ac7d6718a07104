#pragma once
// Makes textures on every renderer that draws a frame. A software frame is drawn in bands, one
// renderer per band on its own thread, and a texture belongs to one renderer, so each picture
// has a twin per band; the first renderer's texture names them all.
#include <SDL.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace pelorin {

class TextureSet {
public:
    explicit TextureSet(std::vector<SDL_Renderer*> renderers) : renderers_(std::move(renderers)) {}
    ~TextureSet();
    TextureSet(const TextureSet&) = delete;
    TextureSet& operator=(const TextureSet&) = delete;

    // Takes `surface` (freed here). Pictures without a see-through pixel are copied without
    // blending unless `blend` says otherwise. Null when no texture could be made.
    SDL_Texture* Make(SDL_Surface* surface, bool forceBlend = false);
    void Destroy(SDL_Texture* texture);
    // The texture of renderer `index` that stands for `texture`.
    SDL_Texture* On(SDL_Texture* texture, int index) const;
    int Count() const { return static_cast<int>(renderers_.size()); }
    std::size_t Live() const { return twins_.size(); }
    // The textures destroyed since the last call (their addresses may come back for new ones).
    std::vector<SDL_Texture*> TakeDestroyed() { return std::exchange(destroyed_, {}); }

private:
    std::vector<SDL_Renderer*> renderers_;
    std::unordered_map<SDL_Texture*, std::vector<SDL_Texture*>> twins_;  // the others, by renderer 1..
    std::vector<SDL_Texture*> destroyed_;
};

}  // namespace pelorin
