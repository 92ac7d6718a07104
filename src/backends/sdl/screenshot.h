#pragma once
// Writes what a renderer shows as a PNG file.
#include <string>

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;

namespace pelorin {

class Screenshot {
public:
    // The part `area` (all of the output when null) of what was drawn since the last present.
    // On failure `error` says why and no file is left behind.
    static bool Save(SDL_Renderer* renderer, const SDL_Rect* area, const std::string& path, std::string& error);
    static bool SaveSurface(SDL_Surface* surface, const std::string& path, std::string& error);
    // The part `area` of a 32-bit surface (all of it when null).
    static bool SaveSurfaceArea(SDL_Surface* surface, const SDL_Rect* area, const std::string& path, std::string& error);
    // "pelorin-20250101-120000.png" in `dir`, numbered when taken in the same second.
    static std::string NewPath(const std::string& dir);
};

}  // namespace pelorin
