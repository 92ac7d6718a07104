/*
 * Compares each frame's drawing list with the previous one and saves the pixels of the leading
 * part that stayed equal. Begin runs once per frame, before any band, and decides how many ops are
 * kept; PlayBand then restores or records its own rows and plays the remaining ops. A row's saved
 * pixels count only while its entry in rowGeneration_ equals generation_.
 */
#include "backends/sdl/static_layer_cache.h"

#include <algorithm>
#include <cstring>

namespace pelorin {

void StaticLayerCache::Begin(const FrameOps& ops, SDL_Surface* surface, const std::vector<SDL_Texture*>& destroyed) {
    rowsCopied_ = 0;
    const bool usable = surface && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface);
    if (!usable || surface != surface_ || surface->w != width_ || surface->h != height_) {
        kept_ = {};
        surface_ = usable ? surface : nullptr;
        width_ = usable ? surface->w : 0;
        height_ = usable ? surface->h : 0;
        // Row marks restart at 0 while generation_ starts at 1 and is raised at every new keep, so
        // no row of the new picture counts as filled yet.
        pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
        rowGeneration_.assign(height_, 0);
    }
    if (!surface_) {
        last_ = {};
        return;
    }
    NoteDestroyed(destroyed);
    // One changed op inside the kept part gives up the whole picture, as its pixels are already
    // merged.
    if (kept_.Size() > 0 && ops.SamePrefix(kept_) < kept_.Size()) kept_ = {};
    // Keep what held still since the last frame, or more of it when more now holds still.
    const std::size_t still = ops.SamePrefix(last_);
    // With 10 ops kept, 17 unchanged ones leave the picture alone and 18 replace it, so small
    // growth does not force every row to be recorded again.
    if (still >= kLeastOps && (kept_.Size() == 0 || still >= kept_.Size() + kGrowBy)) {
        kept_ = ops.Prefix(still);
        ++generation_;
    }
    last_ = ops.Prefix(ops.Size());
}

void StaticLayerCache::Reset() {
    kept_ = {};
    last_ = {};
    surface_ = nullptr;
    width_ = height_ = 0;
    pixels_.clear();
    rowGeneration_.clear();
}

void StaticLayerCache::NoteDestroyed(const std::vector<SDL_Texture*>& destroyed) {
    for (SDL_Texture* t : destroyed)
        if (kept_.Uses(t)) {
            kept_ = {};
            return;
        }
}

void StaticLayerCache::PlayBand(const FrameOps& ops, SDL_Renderer* r, int index, int firstRow, int endRow,
                                const TextureSet& textures) {
    const std::size_t kept = surface_ ? kept_.Size() : 0;
    if (kept == 0) {
        ops.Play(r, index, firstRow, endRow, textures);
        return;
    }
    const int y0 = std::clamp(firstRow, 0, height_), y1 = std::clamp(endRow, y0, height_);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    auto* screen = static_cast<unsigned char*>(surface_->pixels);
    auto* picture = reinterpret_cast<unsigned char*>(pixels_.data());
    bool held = true;
    for (int y = y0; y < y1 && held; ++y) held = rowGeneration_[y] == generation_;
    if (held) {
        SDL_RenderFlush(r);  // what was asked before (a clear) must not land on the copied rows
        for (int y = y0; y < y1; ++y) std::memcpy(screen + surface_->pitch * y, picture + row * y, row);
        rowsCopied_ += y1 - y0;
    } else {
        // Even one stale row makes the band draw the kept ops for all its rows, then save them
        // before later ops cover them.
        ops.Play(r, index, firstRow, endRow, textures, 0, kept);
        for (int y = y0; y < y1; ++y) {
            std::memcpy(picture + row * y, screen + surface_->pitch * y, row);
            rowGeneration_[y] = generation_;
        }
    }
    ops.Play(r, index, firstRow, endRow, textures, kept);
}

}  // namespace pelorin
