#pragma once
// A PNG written by the game, read back for checks in logical screen points (y up).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "platform/math.h"

namespace pelorin {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return s_ != nullptr; }
    int Width() const { return s_->w; }
    int Height() const { return s_->h; }
    // At a logical point (y up), as the game places things.
    Rgb At(int x, int yUp) const {
        int y = s_->h - 1 - yUp;
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels in a logical rectangle that differ from `c` by more than `tolerance` in any channel.
    int CountUnlike(Rect r, Rgb c, int tolerance = 24) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x) {
                Rgb p = At(x, y);
                if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance || std::abs(p.b - c.b) > tolerance)
                    ++n;
            }
        return n;
    }
    int CountLike(Rect r, Rgb c, int tolerance = 24) const {
        return static_cast<int>(r.width) * static_cast<int>(r.height) - CountUnlike(r, c, tolerance);
    }

private:
    SDL_Surface* s_ = nullptr;
};

inline Rgb Bytes(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

}  // namespace pelorin
