/*
 * Checks that drawn sprites are kept on disk, first through SpriteDiskCache alone and then through
 * two desktop hosts that share one directory. A made-up surface is stored, loaded back and
 * compared; its file is then overwritten with damaged bytes, and each form of damage has to give a
 * counted miss that the next store repairs. Surfaces returned by Load and Rasterize belong to the
 * test, which frees them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "backends/sdl/desktop_host.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/sprite_disk_cache.h"
#include "testkit/temp_dir.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// Bytes step by 7 and wrap at 256, so with seed 3 they run 3, 10, 17, 24. The 192 bytes of an 8 by
// 6 picture are then all different, and a shifted or swapped row shows up. The caller frees the
// surface.
SDL_Surface* Pattern(int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<unsigned char*>(s->pixels);
    for (int i = 0; i < s->pitch * h; ++i) p[i] = static_cast<unsigned char>(i * 7 + seed);
    return s;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    // Null never matches, not even another null, so a failed load fails the expectation instead of
    // crashing it.
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    // Rows are compared one at a time because the two pitches may differ and padding bytes don't
    // count. Four bytes per pixel holds only for 32-bit formats.
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + a->pitch * y, static_cast<char*>(b->pixels) + b->pitch * y,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

std::vector<char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::vector<char>& bytes) {
    // Truncating matters for the shortened cases, which would otherwise keep the old tail. The
    // temporary stream closes at the end of this statement, before a cache opens the file.
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives the last entry found, so the answer is only definite while the directory holds a single
// file.
fs::path OnlyFile(const fs::path& dir) {
    fs::path found;
    for (auto& e : fs::directory_iterator(dir)) found = e.path();
    return found;
}

TEST(SpriteDiskCache, KeepsAPictureBySvgAndSizeAndRedrawsADamagedOrStaleFile) {
    testing::TempDir dir("pelorin-sprites");
    const std::string svg = "<svg width=\"8\" height=\"6\"><rect/></svg>";
    SDL_Surface* original = Pattern(8, 6, 3);
    {
        SpriteDiskCache cache((dir / "kept").string());  // made on the first store
        EXPECT_EQ(cache.Load(svg, 8, 6), nullptr);
        cache.Store(svg, 8, 6, original);
        SDL_Surface* back = cache.Load(svg, 8, 6);
        EXPECT_TRUE(SamePixels(original, back));
        SDL_FreeSurface(back);
        // Another picture or another size is not this file.
        EXPECT_EQ(cache.Load("<svg width=\"8\" height=\"6\"><circle/></svg>", 8, 6), nullptr);
        EXPECT_EQ(cache.Load(svg, 8, 7), nullptr);
        // Three lookups have missed by now, but an absent picture is not a rejected one.
        EXPECT_EQ(cache.Rejected(), 0);
    }
    const fs::path file = OnlyFile(dir / "kept");
    const std::vector<char> good = ReadAll(file);
    struct Damage {
        const char* name;
        std::function<std::vector<char>(std::vector<char>)> make;
    };
    // The offsets follow the file's layout as the case names give it: version at byte 4, size at
    // byte 8, header ending at 16. A change of layout has to move them too.
    const Damage damages[] = {
        {"empty", [](std::vector<char>) { return std::vector<char>{}; }},
        {"cut short", [](std::vector<char> b) { b.resize(b.size() - 5); return b; }},
        {"header only", [](std::vector<char> b) { b.resize(16); return b; }},
        {"a pixel changed", [](std::vector<char> b) { b.back() ^= 0x40; return b; }},
        {"a byte too many", [](std::vector<char> b) { b.push_back(0); return b; }},
        {"another version", [](std::vector<char> b) { b[4] = 9; return b; }},
        {"another size inside", [](std::vector<char> b) { b[8] = 9; return b; }},
        {"not a picture", [](std::vector<char>) { std::string t = "hello"; return std::vector<char>(t.begin(), t.end()); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        WriteAll(file, d.make(good));
        // A fresh cache for each case starts its count at zero, so one rejection is exactly this
        // file's.
        SpriteDiskCache cache((dir / "kept").string());
        EXPECT_EQ(cache.Load(svg, 8, 6), nullptr);
        EXPECT_EQ(cache.Rejected(), 1);
        cache.Store(svg, 8, 6, original);  // what the sprite cache does next
        SDL_Surface* back = cache.Load(svg, 8, 6);
        EXPECT_TRUE(SamePixels(original, back));
        SDL_FreeSurface(back);
    }
    SDL_FreeSurface(original);

    // A directory that cannot be made (a file is in the way): nothing kept, nothing breaks.
    std::ofstream(dir / "blocked") << "x";
    SpriteDiskCache blocked((dir / "blocked" / "sprites").string());
    SDL_Surface* s = Pattern(4, 4, 1);
    blocked.Store(svg, 4, 4, s);
    EXPECT_EQ(blocked.Load(svg, 4, 4), nullptr);
    SDL_FreeSurface(s);
}

TEST(SpriteDiskCache, ANewRunLoadsTheSpritesTheLastOneDrew) {
    testing::TempDir dir("pelorin-sprites");
    auto host = [&](testing::TestWorld& world) {
        HostOptions o;
        o.window = false;
        o.dataDir = PELORIN_DATA_DIR;
        o.spriteCacheDir = dir.String();
        return std::make_unique<DesktopHost>(world.GetEngine(), o);
    };
    SDL_Surface* first = nullptr;
    {
        // This scope ends the first run completely before the second begins; only the surface is
        // carried over.
        testing::TestWorld world;
        auto h = host(world);
        ASSERT_TRUE(h->Ok()) << h->Error();
        first = world.GetEngine().FindSystem<SdlRenderSystem>()->Sprites()->Rasterize("plane_03", 96, 80);
        ASSERT_NE(first, nullptr);
    }
    testing::TestWorld world;
    auto h = host(world);
    ASSERT_TRUE(h->Ok()) << h->Error();
    SpriteCache& sprites = *world.GetEngine().FindSystem<SdlRenderSystem>()->Sprites();
    SDL_Surface* again = sprites.Rasterize("plane_03", 96, 80);
    // Equal pixels alone would also result from drawing the sprite again; the hit count shows it
    // came from disk.
    EXPECT_EQ(sprites.Disk().Hits(), 1);
    EXPECT_TRUE(SamePixels(first, again));
    SDL_FreeSurface(first);
    SDL_FreeSurface(again);
}

}  // namespace
}  // namespace pelorin
