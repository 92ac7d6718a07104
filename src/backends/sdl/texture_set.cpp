/*
 * Keeps a picture as a group of textures, one per renderer, and uses the first one's pointer as
 * the key for its twins, its number, its readable pixels and its stretched copies. Make and
 * Stretched both build a list in renderer order and hand it to Keep, which registers it; On later
 * finds the twin for a given renderer. Stretched copies are registered like other pictures, so
 * Destroy frees them the same way. EndFrame moves the frame count on, which decides when a
 * stretched copy has gone unused.
 */
#include "backends/sdl/texture_set.h"

#include <string>

namespace pelorin {

namespace {

// Without an alpha channel there is nothing to see through. A surface with alpha in another pixel
// size than 4 bytes is reported as not opaque, which leads to blending. The scan stops at the
// first pixel whose alpha bits are not all set.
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

TextureSet::TextureSet(std::vector<SDL_Renderer*> renderers) : renderers_(std::move(renderers)) {
    SDL_RendererInfo info{};
    keepPixels_ = !renderers_.empty() && SDL_GetRendererInfo(renderers_[0], &info) == 0 && info.name &&
                  std::string(info.name) == "software";
}

// The surfaces go first because some of them are views into a texture's own memory. Stretched
// copies have their own entries in twins_, so stretched_ needs no pass of its own.
TextureSet::~TextureSet() {
    for (auto& [texture, pixels] : pixels_) SDL_FreeSurface(pixels);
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
    // Pixels are kept just for pictures that blend on a software renderer.
    const bool blended = mode == SDL_BLENDMODE_BLEND && keepPixels_;
    SDL_Surface* view = nullptr;  // the first texture's own pixels, to blend from
    std::vector<SDL_Texture*> made;
    // The list ends at the first renderer that fails, and Keep sees from its length that a twin is
    // missing. The first renderer alone gets the readable kind of texture, as one set of pixels
    // serves the picture; if that fails, an ordinary texture takes its place.
    for (SDL_Renderer* r : renderers_) {
        SDL_Texture* t = made.empty() && blended ? Readable(r, s, view) : nullptr;
        if (!t) t = SDL_CreateTextureFromSurface(r, s);
        if (!t) break;
        SDL_SetTextureBlendMode(t, mode);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        made.push_back(t);
    }
    SDL_Texture* first = Keep(made);
    // Here `s` passes to pixels_ and must not be freed; on the other paths it is freed below, once
    // its pixels are in the textures.
    if (first && blended && !view) {
        KeepPixels(first, s);  // a copy, as the texture's own could not be read
        return first;
    }
    if (first && view)
        KeepPixels(first, view);
    else if (view)
        SDL_FreeSurface(view);
    SDL_FreeSurface(s);
    return first;
}

SDL_Texture* TextureSet::Readable(SDL_Renderer* r, SDL_Surface* s, SDL_Surface*& view) {
    // A software renderer's streaming texture is a picture of its own whose pixels stay where
    // they are for the texture's life: read there, they need no copy.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) == 0 &&
        SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        // The lock is needed just to learn the address and pitch. The view made from them does not
        // own the memory, so freeing it leaves the texture's pixels alone, and it must not be read
        // after the texture is destroyed.
        SDL_UnlockTexture(t);
        view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, s->w, s->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        if (view) return t;
    }
    if (t) SDL_DestroyTexture(t);
    return nullptr;
}

// Takes over `pixels`: a surface already kept for this texture is freed and replaced. Null is
// ignored, so callers can pass on a failed or skipped read.
void TextureSet::KeepPixels(SDL_Texture* texture, SDL_Surface* pixels) {
    if (!pixels) return;
    auto [it, added] = pixels_.emplace(texture, pixels);
    if (!added) {
        SDL_FreeSurface(it->second);
        it->second = pixels;
    }
}

SDL_Texture* TextureSet::Keep(const std::vector<SDL_Texture*>& made) {
    if (made.empty() || made.size() != renderers_.size()) {
        for (SDL_Texture* t : made) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_Texture* first = made.front();
    twins_[first].assign(made.begin() + 1, made.end());
    // Counting starts at 1, which leaves 0 free to mean no picture.
    pictures_[first] = ++made_;
    return first;
}

// A pointer that is not the first of a group, null included, is ignored. Stretched copies made
// from the texture go before it.
void TextureSet::Destroy(SDL_Texture* texture) {
    auto it = twins_.find(texture);
    if (it == twins_.end()) return;
    auto [from, to] = stretched_.equal_range(texture);
    std::vector<SDL_Texture*> made;
    // The copies are gathered and their entries erased before the nested calls, because Destroy
    // itself searches and changes stretched_.
    for (auto s = from; s != to; ++s) made.push_back(s->second.made);
    stretched_.erase(from, to);
    for (SDL_Texture* m : made) Destroy(m);
    it = twins_.find(texture);
    for (SDL_Texture* t : it->second) SDL_DestroyTexture(t);
    twins_.erase(it);
    pictures_.erase(texture);
    // A kept surface may look into the texture's memory, so it is freed before the texture.
    if (auto px = pixels_.find(texture); px != pixels_.end()) {
        SDL_FreeSurface(px->second);
        pixels_.erase(px);
    }
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureSet::Stretched(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
    constexpr long kLargest = 1L << 21;  // pixels: beyond this a picture is stretched while drawing
    // A size of exactly 2048 x 1024 is still allowed and 1920 x 1080 fits below it; the product is
    // taken as long before it is compared. The source must be the first texture of a live group,
    // as its twins are needed.
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kLargest || !twins_.count(texture))
        return nullptr;
    auto [from, to] = stretched_.equal_range(texture);
    for (auto s = from; s != to; ++s) {
        Stretch& k = s->second;
        // A match needs the same source rectangle and the same size, and marking it used carries
        // it through the coming EndFrame.
        if (k.width == width && k.height == height && SDL_RectEquals(&k.src, &src)) {
            k.lastUsed = frame_;
            return k.made;
        }
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    std::vector<SDL_Texture*> made;
    SDL_Surface* pixels = nullptr;  // what the first renderer's copy holds, to blend from
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        SDL_Renderer* r = renderers_[i];
        SDL_Texture* from = On(texture, static_cast<int>(i));
        SDL_Texture* t = from ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
                              : nullptr;
        if (!t) break;
        made.push_back(t);
        // Its pixels as they are, stretched: blending and tints come when it is copied.
        SDL_Texture* before = SDL_GetRenderTarget(r);
        if (SDL_SetRenderTarget(r, t) != 0) break;
        SDL_RenderSetClipRect(r, nullptr);
        // The source is copied unblended and untinted so that its alpha arrives unchanged. Its
        // blend mode is put back below, while its colour and alpha modulation stay at 255.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, 255);
        const bool copied = SDL_RenderCopy(r, from, &src, nullptr) == 0;
        SDL_RenderFlush(r);
        // Reading takes from the current render target, so it has to happen before the earlier
        // target is restored.
        if (copied && i == 0 && mode == SDL_BLENDMODE_BLEND && keepPixels_) {
            pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (pixels &&
                SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
                SDL_FreeSurface(pixels);
                pixels = nullptr;
            }
        }
        SDL_SetTextureBlendMode(from, mode);
        SDL_SetRenderTarget(r, before);
        if (!copied) break;
        SDL_SetTextureBlendMode(t, mode);
    }
    SDL_Texture* first = Keep(made);
    if (first) {
        stretched_.emplace(texture, Stretch{texture, src, width, height, first, frame_});
        KeepPixels(first, pixels);
    } else if (pixels) {
        SDL_FreeSurface(pixels);
    }
    return first;
}

// A copy used in frame 5 passes the end of frame 5; if frame 6 does not use it, 5 < 6 frees it at
// the end of that frame. The entries are erased first and the textures destroyed afterwards, since
// Destroy works on the same map and would upset the iteration.
void TextureSet::EndFrame() {
    std::vector<SDL_Texture*> unused;
    for (auto it = stretched_.begin(); it != stretched_.end();)
        if (it->second.lastUsed < frame_) {
            unused.push_back(it->second.made);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    for (SDL_Texture* t : unused) Destroy(t);
    ++frame_;
}

// Renderer 0 gets the pointer back without a lookup. The twins start at renderer 1, so index 2
// reads element 1; an unknown texture or an index past the twins gives null.
SDL_Texture* TextureSet::On(SDL_Texture* texture, int index) const {
    if (index == 0 || !texture) return texture;
    auto it = twins_.find(texture);
    return it != twins_.end() && index - 1 < static_cast<int>(it->second.size()) ? it->second[index - 1] : nullptr;
}

}  // namespace pelorin
