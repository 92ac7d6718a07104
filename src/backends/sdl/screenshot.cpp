/*
 * Turns a renderer's output or a surface into an opaque RGB picture and hands it to the PNG
 * writer. Save reads the pixels back and SaveSurfaceArea points at part of a surface; both then go
 * through SaveSurface. NewPath only picks a file name and creates nothing.
 */
#include "backends/sdl/screenshot.h"

#include <SDL.h>

#include <ctime>
#include <filesystem>

#include "backends/sdl/png_writer.h"

namespace pelorin {

bool Screenshot::Save(SDL_Renderer* renderer, const SDL_Rect* area, const std::string& path, std::string& error) {
    if (!renderer) {
        error = "nothing is drawn";
        return false;
    }
    // If the size query fails this stays 0 x 0, and a call without an area ends as an empty
    // picture.
    SDL_Rect full{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer, &full.w, &full.h);
    SDL_Rect r = area ? *area : full;
    if (r.w <= 0 || r.h <= 0) {
        error = "the picture is empty";
        return false;
    }
    // No alpha: a window's back buffer may hold any alpha, and a screenshot is opaque.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok) ok = SaveSurface(s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

bool Screenshot::SaveSurface(SDL_Surface* surface, const std::string& path, std::string& error) {
    // No alpha: a screenshot is opaque whatever the alpha left in the picture.
    SDL_Surface* s = surface->format->format == SDL_PIXELFORMAT_RGB24
                         ? surface
                         : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // Failing to make the folders is not reported here; the error code only keeps the call from
    // throwing.
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    bool ok = PngWriter::WriteRgb(path, static_cast<const unsigned char*>(s->pixels), s->w, s->h, s->pitch, error);
    // Only a converted copy is freed; the caller keeps its own surface.
    if (s != surface) SDL_FreeSurface(s);
    return ok;
}

bool Screenshot::SaveSurfaceArea(SDL_Surface* surface, const SDL_Rect* area, const std::string& path,
                                 std::string& error) {
    SDL_Rect all{0, 0, surface->w, surface->h}, r = all;
    // An area hanging over an edge is cut to the part inside the surface.
    if (area && !SDL_IntersectRect(area, &all, &r)) {
        error = "the picture is empty";
        return false;
    }
    // Four bytes a pixel: with a pitch of 400, x 10 and y 2 start at byte 840. The new surface
    // borrows these pixels, so freeing it leaves them alone.
    auto* pixels = static_cast<Uint8*>(surface->pixels) + r.y * surface->pitch + r.x * 4;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(pixels, r.w, r.h, 32, surface->pitch, surface->format->format);
    if (!part) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SaveSurface(part, path, error);
    SDL_FreeSurface(part);
    return ok;
}

std::string Screenshot::NewPath(const std::string& dir) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path base = std::filesystem::path(dir) / (std::string("pelorin-") + stamp);
    std::string path = base.string() + ".png";
    std::error_code ec;
    // The second picture of a second ends in "-2". A failed lookup counts as a free name, which
    // ends the loop.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = base.string() + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace pelorin
