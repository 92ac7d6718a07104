#include "backends/sdl/texture_set.h"

namespace pelorin {

namespace {

bool Opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel != 4) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

TextureSet::~TextureSet() {
    for (auto& [first, others] : twins_) {
        SDL_DestroyTexture(first);
        for (SDL_Texture* t : others) SDL_DestroyTexture(t);
    }
}

SDL_Texture* TextureSet::Make(SDL_Surface* s, bool forceBlend) {
    if (!s || renderers_.empty()) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    // In the screen's own pixel order, so copying needs no shuffling of channels.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
        if (!s) return nullptr;
    }
    // A picture with no see-through pixel (the backdrop) is copied without blending.
    SDL_BlendMode mode = !forceBlend && Opaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    std::vector<SDL_Texture*> made;
    for (SDL_Renderer* r : renderers_) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        if (!t) break;
        SDL_SetTextureBlendMode(t, mode);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        made.push_back(t);
    }
    SDL_FreeSurface(s);
    if (made.size() != renderers_.size()) {
        for (SDL_Texture* t : made) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_Texture* first = made.front();
    twins_[first].assign(made.begin() + 1, made.end());
    return first;
}

void TextureSet::Destroy(SDL_Texture* texture) {
    auto it = twins_.find(texture);
    if (it == twins_.end()) return;
    for (SDL_Texture* t : it->second) SDL_DestroyTexture(t);
    twins_.erase(it);
    SDL_DestroyTexture(texture);
    destroyed_.push_back(texture);
}

SDL_Texture* TextureSet::On(SDL_Texture* texture, int index) const {
    if (index == 0 || !texture) return texture;
    auto it = twins_.find(texture);
    return it != twins_.end() && index - 1 < static_cast<int>(it->second.size()) ? it->second[index - 1] : nullptr;
}

}  // namespace pelorin
