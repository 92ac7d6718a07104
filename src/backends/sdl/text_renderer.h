#pragma once
// Turns labels into textures: lines broken to a width, each line split into font and direction
// runs, shaped, and drawn white so any colour and fade is applied when drawing. Textures are
// kept while they are in use, so a label that does not change is drawn from the cache.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/text_runs.h"

struct SDL_Texture;
struct SDL_Surface;

namespace pelorin {

class FontLibrary;
class TextureSet;

struct TextStyle {
    std::string font = "default";
    int pixelSize = 32;  // the em size in output pixels
    int wrapWidth = 0;   // pixels; 0 keeps each paragraph on one line
    int align = 0;       // lines inside the block: -1 left, 0 centre, 1 right
    // The glyphs' colour, 0xRRGGBB. White lets the drawing colour tint the label; a coloured
    // label suits the software renderer, which is slow at tinting.
    unsigned ink = 0xFFFFFF;
};

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    int lineHeight = 0;
    int lines = 0;
};

class TextRenderer {
public:
    TextRenderer(TextureSet& textures, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The label drawn in `style`; null for an empty text or when no font can draw it.
    const TextImage* Get(const std::string& text, const TextStyle& style);
    // The same pixels as a surface the caller frees (for tests and tools).
    SDL_Surface* RenderSurface(const std::string& text, const TextStyle& style, TextImage* metrics = nullptr);
    // The lines `text` breaks into, in logical order (for tests and tools).
    std::vector<std::string> BreakLines(const std::string& text, const TextStyle& style);

    // The size to draw a label at for `pixels` wanted: exact when small, in steps of about 8 %
    // above, so a label that grows or shrinks smoothly is not drawn afresh every frame.
    static int QuantizeSize(float pixels);

    // Forgets textures not drawn for a while; call once per drawn frame.
    void EndFrame();
    int TexturesMade() const { return texturesMade_; }
    std::size_t Cached() const { return cache_.size(); }

private:
    struct Entry {
        TextImage image;
        std::int64_t lastUsed = 0;
    };
    std::vector<std::u32string> Lines(const std::string& text, const std::vector<int>& chain, int size, int wrapWidth);
    std::vector<TextRun> Runs(const std::u32string& line, const std::vector<int>& chain);
    int LineWidth(const std::u32string& line, const std::vector<int>& chain, int size);
    int RunWidth(const TextRun& run, const std::vector<int>& chain, int size);
    void Evict(std::int64_t unusedFrames);

    TextureSet& textures_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::int64_t frame_ = 0;
    int texturesMade_ = 0;
};

}  // namespace pelorin
