/*
 * Checks PixelBlend against SDL's software renderer over whole value ranges instead of samples.
 * Each test fills a surface with chosen pixels, keeps a copy of them, lets SDL draw on the surface
 * and PixelBlend on the copy, then compares the two. The index of a pixel encodes the values tried
 * there, so the first mismatch can be named without storing its inputs.
 */
#include "backends/sdl/pixel_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pelorin {
namespace {

// SDL's software renderer is the reference: what it draws, PixelBlend must draw byte for byte.
class PixelBlendVsSdl : public ::testing::Test {
protected:
    void Make(int w, int h) {
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(screen_);
        renderer_ = SDL_CreateSoftwareRenderer(screen_);
        ASSERT_TRUE(renderer_);
    }
    // The renderer goes before the surface it draws into.
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (screen_) SDL_FreeSurface(screen_);
    }
    Uint32* Pixels() const { return static_cast<Uint32*>(screen_->pixels); }

    SDL_Surface* screen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PixelBlendVsSdl, BlendedCopiesMatchForEveryAlphaValueAndPixelUnder) {
    // 4096 x 4096 pixels: each (alpha, value, value under) once for the colour byte tried, the
    // other bytes random (so every alpha meets every alpha under, many times over).
    constexpr int kSide = 4096;
    Make(kSide, kSide);
    SDL_Surface* art =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(art);
    // A fixed seed, so a failure comes back on the next run.
    std::minstd_rand rng(7);
    std::vector<Uint32> under(static_cast<std::size_t>(kSide) * kSide);
    for (const char* channel : {"blue", "green", "red"}) {
        SCOPED_TRACE(channel);
        const int shift = channel[0] == 'b' ? 0 : channel[0] == 'g' ? 8 : 16;
        auto* src = static_cast<Uint32*>(art->pixels);
        for (std::size_t i = 0; i < under.size(); ++i) {
            // 4096 x 4096 is 2^24, one pixel for each triple of bytes. Pixel 0x123456 tries alpha
            // 0x56 with value 0x34 over 0x12.
            const Uint32 alpha = i & 255, value = (i >> 8) & 255, below = (i >> 16) & 255;
            // One draw of this generator stays below 2^31, so d mixes in a second one, shifted up,
            // to reach its top bit. That lets the alpha under take high values too.
            Uint32 s = static_cast<Uint32>(rng()) & 0x00FFFFFFu,
                   d = static_cast<Uint32>(rng()) ^ (static_cast<Uint32>(rng()) << 16);
            s = (s & ~(0xFFu << shift)) | value << shift;
            d = (d & ~(0xFFu << shift)) | below << shift;
            src[i] = s | alpha << 24;
            // The copy is needed because SDL is about to draw over the screen's pixels.
            Pixels()[i] = under[i] = d;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, art);
        ASSERT_TRUE(t);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_RenderCopy(renderer_, t, nullptr, nullptr), 0);
        // SDL queues its drawing; the flush makes sure the pixels are there before they are read.
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(t);
        // With the widest lanes the processor has, and with those every one has; rows cut
        // unevenly, so the pixels left over after the wide steps are tried too.
        for (bool widest : {true, false}) {
            SCOPED_TRACE(widest ? "widest lanes" : "common lanes");
            // The setting is shared by all callers, so it is put back after the loop for the tests
            // that follow.
            PixelBlend::AllowWidestLanes(widest);
            // Row blends in place, so each width of lanes starts from a fresh copy.
            std::vector<Uint32> blended = under;
            for (int y = 0; y < kSide; ++y) {
                // Row 0 starts with an empty piece, row 1 splits into 37 and 4059 pixels. As 37 is
                // odd, 64 rows in turn go through every cut from 0 to 63.
                const int cut = (y * 37) % 64;
                Uint32* row = blended.data() + static_cast<std::size_t>(y) * kSide;
                PixelBlend::Row(row, src + static_cast<std::size_t>(y) * kSide, cut);
                PixelBlend::Row(row + cut, src + static_cast<std::size_t>(y) * kSide + cut,
                                kSide - cut);
            }
            std::size_t unlike = 0, first = 0;
            for (std::size_t i = 0; i < blended.size(); ++i)
                if (blended[i] != Pixels()[i] && !unlike++) first = i;
            EXPECT_EQ(unlike, 0u) << "first at alpha " << (first & 255) << ", value "
                                  << ((first >> 8) & 255) << ", under " << ((first >> 16) & 255);
        }
        PixelBlend::AllowWidestLanes(true);
    }
    SDL_FreeSurface(art);
}

TEST_F(PixelBlendVsSdl, SeeThroughFillsMatchForEveryAlphaColourAndPixelUnder) {
    // Row a * 256 + c: alpha a, colour value c in every byte tried; the row's pixels hold every
    // value under. One pass per colour byte (alpha gets its value added whole).
    constexpr int kSide = 256;
    Make(kSide, kSide * kSide);
    // Without this mode SDL would overwrite the pixels and ignore the alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    std::minstd_rand rng(11);
    std::vector<Uint32> under(static_cast<std::size_t>(kSide) * kSide * kSide);
    for (const char* channel : {"blue", "green", "red"}) {
        SCOPED_TRACE(channel);
        const int shift = channel[0] == 'b' ? 0 : channel[0] == 'g' ? 8 : 16;
        std::vector<SDL_Color> colours(kSide * kSide);
        for (int row = 0; row < kSide * kSide; ++row) {
            Uint32 rgb = (rng() & ~(0xFFu << shift)) | static_cast<Uint32>(row & 255) << shift;
            // Row 32832 is 128 * 256 + 64, so it fills with alpha 128 and the tried byte at 64.
            colours[row] = {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                            static_cast<Uint8>(rgb), static_cast<Uint8>(row >> 8)};
            for (int x = 0; x < kSide; ++x) {
                const std::size_t i = static_cast<std::size_t>(row) * kSide + x;
                const Uint32 v = static_cast<Uint32>(x);
                // x goes into the alpha byte as well, so the alpha under also runs from 0 to 255
                // along each row.
                Pixels()[i] = under[i] =
                    (rng() & ~(0xFFu << shift) & 0x00FFFFFFu) | v << shift | v << 24;
            }
        }
        for (int row = 0; row < kSide * kSide; ++row) {
            const SDL_Color& c = colours[row];
            const SDL_Rect line{0, row, kSide, 1};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            ASSERT_EQ(SDL_RenderFillRect(renderer_, &line), 0);
            SDL_RenderFlush(renderer_);
            const int cut = (row * 13) % 16;
            // This works on the kept copy itself, which the next channel's pass fills anew.
            PixelBlend::FillRow(under.data() + static_cast<std::size_t>(row) * kSide, cut, c);
            PixelBlend::FillRow(under.data() + static_cast<std::size_t>(row) * kSide + cut,
                                kSide - cut, c);
        }
        std::size_t unlike = 0, first = 0;
        // Here i is alpha * 65536 + colour * 256 + under, another order than in the copy test.
        for (std::size_t i = 0; i < under.size(); ++i)
            if (under[i] != Pixels()[i] && !unlike++) first = i;
        EXPECT_EQ(unlike, 0u) << "first at alpha " << (first >> 16) << ", colour "
                              << ((first >> 8) & 255) << ", under " << (first & 255);
    }
    EXPECT_TRUE(PixelBlend::AgreesWithSdl())
        << "the check the renderer makes before drawing this way";
}

}  // namespace
}  // namespace pelorin
