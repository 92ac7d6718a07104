/*
 * Blends rows of 32-bit pixels with whole-number sums that copy SDL's rounding, several pixels at
 * once where the processor can. Copy and Fill trim their rectangles to the target and the clip,
 * then pass one row at a time to Row and FillRow. Those take the widest steps first and leave the
 * rest of the row to narrower ones, so the wide and the single-pixel sums must agree to the last
 * bit. AgreesWithSdl runs both row functions against SDL's software renderer and compares the
 * bytes. A change to the rounding in one path has to be made in the others too.
 */
#include "backends/sdl/pixel_blend.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelorin {

namespace {

// SDL's sums: each colour s*a/256 + d*(255-a)/256 (both rounded down), alpha sa*255/256 +
// da*(255-a)/256; a pixel of no alpha leaves the one under it, a pixel of full alpha replaces it.
inline Uint32 BlendPixel(Uint32 s, Uint32 d) {
    // Colour 200 at alpha 128 over 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149.
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const Uint32 keep = 255 - a;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Uint32 sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        // The source alpha is weighed by 255, not by itself: 128 over 255 gives 127 + 126 = 253.
        const Uint32 v = ((sc * (shift == 24 ? 255 : a)) >> 8) + ((dc * keep) >> 8);
        out |= std::min<Uint32>(v, 255) << shift;
    }
    return out;
}

// SDL's fill: the colour weighed by its alpha, the pixel under by the rest, each divided by 255
// and rounded down (the alpha itself added whole).
inline Uint32 Over255(Uint32 v) {
    return v / 255;
}

// `add` holds the colour already weighed, in byte order from blue up to alpha. Each sum is at most
// keep + a = 255, so nothing carries into the next byte.
inline Uint32 FillPixel(Uint32 d, const Uint32 add[4], Uint32 keep) {
    Uint32 out = 0;
    for (int k = 0; k < 4; ++k) out |= (Over255(keep * ((d >> (8 * k)) & 255)) + add[k]) << (8 * k);
    return out;
}

#if defined(__SSE2__)
// v / 255 in each 16-bit lane, for v up to 255 * 255.
inline __m128i Over255Wide(__m128i v) {
    // Exact without a division: 509 gives (509 + 1 + 1) >> 8 = 1 and 510 gives (510 + 1 + 1) >> 8
    // = 2. The largest sum, 65025 + 1 + 254, still fits 16 bits.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)),
                          8);
}

// Two pixels widened to 16-bit lanes, blended (the alpha lane weighed by 255, as SDL does).
inline __m128i BlendWide(__m128i s, __m128i d) {
    // The intrinsic lists lanes from the highest down, so the 255s fall on lanes 7 and 3, the
    // alphas of the two pixels.
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(255);
    // Spreads each pixel's alpha over its own four lanes.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                    _MM_SHUFFLE(3, 3, 3, 3));
    // OR with 255 gives 255 whatever the alpha was; the colour lanes keep it unchanged.
    __m128i weight = _mm_or_si128(a, alphaLanes);
    // For values from 0 to 255, XOR with 255 is 255 - a.
    __m128i keep = _mm_xor_si128(a, ff);
    // A product is at most 255 * 255 = 65025, so its low 16 bits are all of it. The shift must be
    // the unsigned one, as the top bit may be set.
    __m128i top = _mm_srli_epi16(_mm_mullo_epi16(s, weight), 8);
    __m128i under = _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8);
    return _mm_add_epi16(top, under);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The target attribute lets single functions use AVX2 while the rest is built without it. They
// must not be called before HasAvx2 has said yes, as other processors cannot run them.
#define PELORIN_BLEND_AVX2 1
#include <immintrin.h>

// The same sums as BlendWide, eight pixels a step, on processors that have the wider lanes.
__attribute__((target("avx2"))) inline __m256i BlendWide8(__m256i s, __m256i d) {
    const __m256i alphaLanes =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i ff = _mm256_set1_epi16(255);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                       _MM_SHUFFLE(3, 3, 3, 3));
    __m256i weight = _mm256_or_si256(a, alphaLanes);
    __m256i keep = _mm256_xor_si256(a, ff);
    __m256i top = _mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8);
    __m256i under = _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8);
    return _mm256_add_epi16(top, under);
}

// Blends the pixels in steps of eight; answers how many it did.
__attribute__((target("avx2"))) int RowAvx2(Uint32* dst, const Uint32* src, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(-1);
    const __m256i opaqueAlpha = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i none = _mm256_cmpeq_epi32(alpha, zero);
        // Eight pixels of no alpha leave the target as it is, with no read or write of it.
        if (_mm256_movemask_epi8(none) == -1) continue;
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, opaqueAlpha);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Unpacking works within each 128-bit half: `lo` gets pixels 0, 1, 4, 5 and `hi` gets 2,
        // 3, 6, 7. The pack below works by halves too, which puts them back in order.
        const __m256i lo = BlendWide8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = BlendWide8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        __m256i mixed = _mm256_packus_epi16(lo, hi);
        // Lanes of all ones where the pixel is neither empty nor full.
        const __m256i blended = _mm256_andnot_si256(_mm256_or_si256(none, opaque), full);
        // The sums alone would not do for the two extremes: at alpha 0 a 200 underneath would
        // become 200 * 255 >> 8 = 199, and at alpha 255 the source would lose one the same way. So
        // those pixels are picked unchanged.
        mixed = _mm256_or_si256(
            _mm256_or_si256(_mm256_and_si256(blended, mixed), _mm256_and_si256(opaque, s)),
            _mm256_and_si256(none, d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), mixed);
    }
    // A multiple of eight; the up to seven pixels left are for Row.
    return i;
}

bool HasAvx2() {
    // The processor is asked once and the answer kept.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Shared by all callers of Row and not guarded, so it should be changed only while no other thread
// is drawing.
bool allowWidest = true;

}  // namespace

void PixelBlend::AllowWidestLanes(bool on) {
    allowWidest = on;
}

void PixelBlend::Row(Uint32* dst, const Uint32* src, int count) {
    // The loops share `i`, each going on where the one before stopped: with AVX2, 23 pixels go as
    // 16, then 4, then 3. A count of zero or less does nothing.
    int i = 0;
#if defined(PELORIN_BLEND_AVX2)
    if (allowWidest && HasAvx2()) i = RowAvx2(dst, src, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(-1);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i none = _mm_cmpeq_epi32(alpha, zero);
        // One bit for each of the 16 bytes, so 0xFFFF means all four pixels.
        const int noneMask = _mm_movemask_epi8(none);
        if (noneMask == 0xFFFF) continue;  // nothing shows
        const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        __m128i mixed = _mm_packus_epi16(lo, hi);
        const __m128i blended = _mm_andnot_si128(_mm_or_si128(none, opaque), full);
        // Empty and full pixels bypass the sums, as in RowAvx2, to match BlendPixel's early
        // returns.
        mixed = _mm_or_si128(_mm_or_si128(_mm_and_si128(blended, mixed), _mm_and_si128(opaque, s)),
                             _mm_and_si128(none, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mixed);
    }
#endif
    for (; i < count; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

void PixelBlend::FillRow(Uint32* dst, int count, SDL_Color color) {
    // Alpha 51 leaves keep at 204: red 200 over 100 gives 10200 / 255 + 20400 / 255 = 40 + 80 =
    // 120. An opaque pixel stays opaque, 204 + 51 = 255.
    const Uint32 a = color.a, keep = 255 - a;
    const Uint32 add[4] = {Over255(color.b * a), Over255(color.g * a), Over255(color.r * a), a};
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(keep));
    // Highest lane first, so each pixel reads blue, green, red, alpha from the bottom, the order
    // of `add`.
    const __m128i plus = _mm_set_epi16(static_cast<short>(add[3]), static_cast<short>(add[2]),
                                       static_cast<short>(add[1]), static_cast<short>(add[0]),
                                       static_cast<short>(add[3]), static_cast<short>(add[2]),
                                       static_cast<short>(add[1]), static_cast<short>(add[0]));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            _mm_add_epi16(Over255Wide(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), weight)), plus);
        const __m128i hi =
            _mm_add_epi16(Over255Wide(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), weight)), plus);
        // No lane is above 255 here, so the pack only narrows and clips nothing.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = FillPixel(dst[i], add, keep);
}

void PixelBlend::Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect,
                      SDL_Color color) {
    SDL_Rect d{0, 0, target->w, target->h};
    // An empty overlap ends it here, and what remains lies inside the target, so the rows below
    // need no further checks.
    if (!SDL_IntersectRect(&d, &clip, &d) || !SDL_IntersectRect(&d, &rect, &d)) return;
    for (int y = 0; y < d.h; ++y)
        FillRow(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                          (d.y + y) * target->pitch) +
                    d.x,
                d.w, color);
}

void PixelBlend::Copy(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* from,
                      const SDL_Rect& src, int dstX, int dstY) {
    // (A part outside the picture is not read: SDL would stretch what is left, see FrameOps.)
    SDL_Rect s = src;
    const SDL_Rect whole{0, 0, from->w, from->h};
    if (!SDL_IntersectRect(&s, &whole, &s)) return;
    // What was cut from the left or top of the source moves the target by as much: with src.x at
    // -3, s.x is 0 and the copy starts at dstX + 3.
    SDL_Rect d{dstX + (s.x - src.x), dstY + (s.y - src.y), s.w, s.h};
    SDL_Rect inside{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&inside, &clip, &inside) || !SDL_IntersectRect(&d, &inside, &d)) return;
    // Moves the source along with what the clip cut from the target: a copy to x 10 clipped at 14
    // starts 4 pixels further into the picture. The right side needs s.x from before this step.
    // Sizes are taken from `d` from here on.
    s.x += d.x - (dstX + (s.x - src.x));
    s.y += d.y - (dstY + (s.y - src.y));
    for (int y = 0; y < d.h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                              (d.y + y) * target->pitch) +
                    d.x;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                         (s.y + y) * from->pitch) +
                         s.x;
        Row(out, in, d.w);
    }
}

bool PixelBlend::AgreesWithSdl() {
    // A local static is set up once even when several threads arrive together; the others wait for
    // the answer.
    static const bool agrees = [] {
        // Every alpha against every value of one colour in turn, the other bytes mixed.
        constexpr int kSide = 256;
        SDL_Surface* screen =
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* art =
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
        // If the surfaces or the renderer cannot be made the answer is false, the same as for a
        // mismatch.
        bool same = r && art;
        // A fixed start gives the same pixels on each run.
        std::uint32_t seed = 12345;
        auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        std::vector<Uint32> under(kSide * kSide);
        // One pass for each byte of the pixel. In the last, the source alpha already runs through
        // its values, so only the target's alpha is laid out.
        for (int shift = 0; same && shift < 32; shift += 8) {
            auto* sp = static_cast<Uint32*>(art->pixels);
            auto* dp = static_cast<Uint32*>(screen->pixels);
            for (int i = 0; i < kSide * kSide; ++i) {
                // Column is alpha and row is value: pixel 515 has alpha 3 and value 2.
                const Uint32 alpha = static_cast<Uint32>(i) & 255,
                             value = static_cast<Uint32>(i) >> 8;
                Uint32 s = next() & 0x00FFFFFFu, d = next();
                if (shift < 24) s = (s & ~(0xFFu << shift)) | value << shift;
                d = (d & ~(0xFFu << shift)) | (static_cast<Uint32>(i * 7 + 3) & 255) << shift;
                sp[i] = s | alpha << 24;
                // `under` keeps the pixels as they were, since SDL draws over the screen's own;
                // Row then works on that copy.
                dp[i] = under[i] = d;
            }
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, art);
            // Source and target are both 256 by 256, so the copy is unscaled.
            same = t && SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) == 0 &&
                   SDL_RenderCopy(r, t, nullptr, nullptr) == 0;
            // SDL may hold drawing back in a queue; without this the comparison could read pixels
            // not yet drawn.
            SDL_RenderFlush(r);
            if (t) SDL_DestroyTexture(t);
            for (int y = 0; same && y < kSide; ++y) {
                Row(under.data() + y * kSide, sp + y * kSide, kSide);
                for (int x = 0; x < kSide; ++x) same &= under[y * kSide + x] == dp[y * kSide + x];
            }
        }
        // Fills: every alpha against every value of the pixel under, in one colour a row.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // Each alpha has its own row of the screen, so one fill does not touch another's pixels.
        for (int a = 1; same && a < 255; ++a) {
            auto* dp = static_cast<Uint32*>(screen->pixels) + a * kSide;
            const SDL_Color c{static_cast<Uint8>(next()), static_cast<Uint8>(next()),
                              static_cast<Uint8>(next()), static_cast<Uint8>(a)};
            for (int x = 0; x < kSide; ++x) {
                const Uint32 v = static_cast<Uint32>(x);
                // Even alphas run red and blue through all 256 values; odd ones, in the next line,
                // run alpha and green instead.
                dp[x] = under[x] = (next() & 0xFF00FF00u) | v << 16 | (v ^ static_cast<Uint32>(a));
                if (a & 1) dp[x] = under[x] = v << 24 | (next() & 0x00FF00FFu) | v << 8;
            }
            const SDL_Rect row{0, a, kSide, 1};
            same = SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a) == 0 &&
                   SDL_RenderFillRect(r, &row) == 0;
            SDL_RenderFlush(r);
            FillRow(under.data(), kSide, c);
            for (int x = 0; same && x < kSide; ++x) same = under[x] == dp[x];
        }
        // The renderer draws on `screen`, so it goes before the surface does.
        if (r) SDL_DestroyRenderer(r);
        if (art) SDL_FreeSurface(art);
        if (screen) SDL_FreeSurface(screen);
        return same;
    }();
    return agrees;
}

}  // namespace pelorin
