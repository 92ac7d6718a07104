#pragma once
// Blended copies of 32-bit ARGB pictures, and see-through fills, drawn here instead of by SDL's
// software renderer, which takes one pixel at a time: the same sums, several pixels at once.
// Used only where SDL would blend the plain way (a copy with per-pixel alpha, no tint, no fade,
// unscaled, unturned; a fill of one colour), and only once a check against SDL's own renderer
// has found the results the same, byte for byte.
#include <SDL.h>

namespace pelorin {

class PixelBlend {
public:
    // `count` pixels of `src` over `dst`, as SDL blends ARGB8888 onto ARGB8888.
    static void Row(Uint32* dst, const Uint32* src, int count);
    // Copies part `src` of `from` (an ARGB8888 picture, `src` inside it) to `dstX`, `dstY` of
    // `target`, blended, inside `clip` and the target.
    static void Copy(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* from,
                     const SDL_Rect& src, int dstX, int dstY);
    // `count` pixels of `dst` under `color` (alpha below 255), as SDL fills blending.
    static void FillRow(Uint32* dst, int count, SDL_Color color);
    // Fills `rect` of `target`, inside `clip`, blending.
    static void Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect,
                     SDL_Color color);
    // Off: Row keeps to the lanes every 64-bit processor has (tests try both ways).
    static void AllowWidestLanes(bool on);
    // Whether Row and FillRow give what SDL's software renderer draws, on pixels made to try every
    // case (worked out once, on the first call).
    static bool AgreesWithSdl();
};

}  // namespace pelorin
