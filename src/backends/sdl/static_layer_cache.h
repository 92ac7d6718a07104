#pragma once
// The frame's unchanging bottom layers (background, board cells, still planes), kept as
// pixels. The painters write the whole frame each time; the leading fills and copies that are
// the same as in the frame the picture was kept from are not played again: their rows are
// copied back from the picture instead, and only the rest is drawn over them. Sameness is
// judged on the drawing itself (texture, rectangles, colour, angle), so no change can be
// missed; a texture freed since the picture was kept spoils it. Software frames only.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "backends/sdl/frame_ops.h"

namespace pelorin {

class TextureSet;

class StaticLayerCache {
public:
    // Before the bands draw `ops` onto `surface` (null: not kept, every op is played).
    // `destroyed`: textures freed since the last frame.
    void Begin(const FrameOps& ops, SDL_Surface* surface, const std::vector<SDL_Texture*>& destroyed);
    // Draws rows `firstRow` up to `endRow` of the frame: the kept part from the picture where
    // it holds those rows (else drawn and kept), then the rest. Bands may call it side by side.
    void PlayBand(const FrameOps& ops, SDL_Renderer* renderer, int index, int firstRow, int endRow,
                  const TextureSet& textures);

    // Forgets everything kept (the textures are about to go).
    void Reset();
    // Textures freed: a kept picture drawn with one of them is given up.
    void NoteDestroyed(const std::vector<SDL_Texture*>& destroyed);

    std::size_t KeptOps() const { return kept_.Size(); }
    int RowsCopied() const { return rowsCopied_.load(); }  // in the last frame

private:
    static constexpr std::size_t kLeastOps = 2;    // fewer are not worth keeping
    static constexpr std::size_t kGrowBy = 8;      // keep again when this much more holds still

    SDL_Surface* surface_ = nullptr;
    FrameOps kept_, last_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint32_t> rowGeneration_;
    std::uint32_t generation_ = 1;
    int width_ = 0, height_ = 0;
    std::atomic<int> rowsCopied_{0};
};

}  // namespace pelorin
