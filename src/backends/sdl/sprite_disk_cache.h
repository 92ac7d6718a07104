#pragma once
// Rasterised sprites kept on disk between runs, so a start does not draw every SVG again: one
// file per picture, named by a hash of the SVG text as drawn (which holds the size) and the
// size. A file that is short, damaged, of another version or for another picture is ignored and
// written again; writes go through a temporary file, so a run cut short leaves no half picture.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace pelorin {

class SpriteDiskCache {
public:
    // No directory: nothing is kept.
    explicit SpriteDiskCache(std::string dir) : dir_(std::move(dir)) {}

    bool Enabled() const { return !dir_.empty(); }
    // The picture kept for this SVG at this size (a new surface the caller frees), or null.
    SDL_Surface* Load(const std::string& svg, int width, int height);
    void Store(const std::string& svg, int width, int height, SDL_Surface* pixels);

    int Hits() const { return hits_; }
    int Rejected() const { return rejected_; }  // files found but not usable

    // "$XDG_CACHE_HOME/pelorin/sprites", else "~/.cache/pelorin/sprites"; empty without either.
    static std::string DefaultDirectory();

private:
    std::string PathFor(std::uint64_t key) const;

    std::string dir_;
    int hits_ = 0, rejected_ = 0;
    bool writeReported_ = false;
};

}  // namespace pelorin
