#pragma once
// Sprites are SVG files in data/art/, drawn into textures at the pixel size they are shown at
// and kept per (name, size). While a sprite's size keeps changing (a scale animation), the
// nearest size already drawn is stretched instead of drawing it again every frame; once the
// size holds still the exact size is drawn. A missing or unreadable sprite shows a placeholder
// and is reported once.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/sdl/sprite_disk_cache.h"
#include "platform/math.h"

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;
struct SDL_Rect;

namespace pelorin {

class TextureSet;

struct SpriteImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture
    bool placeholder = false;
};

class SpriteCache {
public:
    // `diskCacheDir`: where drawn pictures are kept between runs (none when empty).
    SpriteCache(TextureSet& textures, std::string artDir, std::string diskCacheDir = {});
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite for about `width` x `height` output pixels; the placeholder when it cannot be
    // read; no texture for an empty name.
    SpriteImage Get(const std::string& name, int width, int height);
    // The picture's own size in its file's units (0 x 0 when unknown), for keeping its shape.
    Vector2 NaturalSize(const std::string& name);
    // The sprite drawn at exactly `width` x `height` into a new surface the caller frees; null
    // when it cannot be read.
    SDL_Surface* Rasterize(const std::string& name, int width, int height);

    SDL_Texture* White() const { return white_; }  // one opaque white pixel: flat colours
    SDL_Texture* Dot() const { return dot_; }      // a soft round dot: particles
    SDL_Texture* Dot(int diameter);                // the same drawn at a size, to copy unscaled
    SDL_Texture* Dot(int diameter, SDL_Color color);  // and in a colour (alpha in steps), to copy as it is

    // A sprite texture from Get() turned clockwise by `bucket` of `buckets` steps of a full turn,
    // with a clear rim; its size comes back in `width` and `height`. Once this frame has turned
    // enough pictures, a near angle already made stands in where there is one. Null when the
    // texture is not a sprite's. The software renderer copies a turned picture much faster
    // than it turns one while drawing.
    SDL_Texture* Turned(SDL_Texture* upright, int bucket, int buckets, int& width, int& height);
    // Part of a texture stretched once to a size, to be copied unscaled (see TextureSet).
    SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect& src, int width, int height);

    void EndFrame();
    int Rasterized() const { return rasterized_; }
    std::size_t TextureCount() const;
    const SpriteDiskCache& Disk() const { return disk_; }

private:
    struct Source {
        std::string svg;
        Vector2 size;
        bool missing = false;
    };
    struct Turn {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    struct Entry {
        std::string name;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
        SDL_Surface* pixels = nullptr;  // kept once the sprite is first turned
        std::unordered_map<int, Turn> turns;
    };
    void Free(Entry& e);
    struct Pending {  // a size asked for but not drawn yet, by "name#WxH"
        int frames = 0;
        std::int64_t lastFrame = -2;
    };
    const Source& SourceOf(const std::string& name);
    SDL_Texture* Make(const std::string& name, int width, int height);

    TextureSet& textures_;
    std::string artDir_;
    SpriteDiskCache disk_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, std::vector<std::unique_ptr<Entry>>> entries_;
    std::unordered_map<SDL_Texture*, Entry*> byTexture_;
    std::unordered_map<std::string, Pending> pending_;
    std::unordered_set<std::string> reported_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<int, SDL_Texture*> dots_;
    struct ColoredDot {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, ColoredDot> coloredDots_;
    std::int64_t frame_ = 0;
    int budget_ = 0, turnBudget_ = 0;
    int rasterized_ = 0;
};

}  // namespace pelorin
