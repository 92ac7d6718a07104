/*
 * Keeps drawn pictures as files, each a raw Header followed by tightly packed 4-byte pixels. Load
 * and Store derive the file name from the same KeyOf hash, so a changed SVG text or size looks for
 * another file instead of overwriting the old one. Load hands out a surface only after the header,
 * the length and the checksum agree. Store builds the whole file in memory, writes it under a
 * temporary name and renames it into place.
 */
#include "backends/sdl/sprite_disk_cache.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "platform/log.h"

namespace pelorin {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'P', 'L', 'S', 'P'};
constexpr std::uint32_t kVersion = 1;

// Written and read as plain memory, so the field order, padding and host byte order are the file
// format. Raise kVersion when it changes, so that older files are refused.
struct Header {
    char magic[4];
    std::uint32_t version, width, height, format;
    std::uint64_t key, checksum;
};

// FNV-1a; passing an earlier result as `h` continues that hash over more data, which KeyOf uses to
// add the size after the text.
std::uint64_t Fnv(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::uint64_t KeyOf(const std::string& svg, int width, int height) {
    std::uint64_t h = Fnv(svg.data(), svg.size());
    const std::int32_t size[2] = {width, height};
    return Fnv(size, sizeof size, h);
}

}  // namespace

std::string SpriteDiskCache::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return (fs::path(xdg) / "pelorin" / "sprites").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "pelorin" / "sprites").string();
    return {};
}

std::string SpriteDiskCache::PathFor(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(key));
    return (fs::path(dir_) / name).string();
}

SDL_Surface* SpriteDiskCache::Load(const std::string& svg, int width, int height) {
    if (!Enabled() || width <= 0 || height <= 0) return nullptr;
    const std::uint64_t key = KeyOf(svg, width, height);
    const std::string path = PathFor(key);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is an ordinary miss, neither counted as rejected nor logged.
    if (!in) return nullptr;
    Header h{};
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    bool ok = static_cast<bool>(in.read(reinterpret_cast<char*>(&h), sizeof h)) &&
              std::memcmp(h.magic, kMagic, 4) == 0 && h.version == kVersion && h.key == key &&
              h.width == static_cast<std::uint32_t>(width) && h.height == static_cast<std::uint32_t>(height);
    SDL_Surface* s = ok ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, h.format) : nullptr;
    // The pixels are read in one block, so a surface whose rows carry padding cannot take them.
    if (s && (s->format->BytesPerPixel != 4 || s->pitch != width * 4)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (s) {
        // A byte left over after the pixels rejects the file just as a short read does.
        ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels), static_cast<std::streamsize>(bytes))) &&
             in.peek() == std::char_traits<char>::eof() && Fnv(s->pixels, bytes) == h.checksum;
    }
    if (!ok || !s) {
        if (s) SDL_FreeSurface(s);
        ++rejected_;
        Log::Info("the kept sprite picture " + path + " is damaged or out of date; it is drawn again");
        return nullptr;
    }
    ++hits_;
    return s;
}

void SpriteDiskCache::Store(const std::string& svg, int width, int height, SDL_Surface* pixels) {
    if (!Enabled() || !pixels || pixels->w != width || pixels->h != height || pixels->format->BytesPerPixel != 4) return;
    const std::uint64_t key = KeyOf(svg, width, height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<char> data(sizeof(Header) + row * height);
    if (SDL_MUSTLOCK(pixels)) SDL_LockSurface(pixels);
    // Copied row by row because the surface's pitch may be wider than the packed rows the file
    // holds.
    for (int y = 0; y < height; ++y)
        std::memcpy(data.data() + sizeof(Header) + row * y, static_cast<const char*>(pixels->pixels) + pixels->pitch * y, row);
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.width = static_cast<std::uint32_t>(width);
    h.height = static_cast<std::uint32_t>(height);
    h.format = pixels->format->format;
    h.key = key;
    h.checksum = Fnv(data.data() + sizeof(Header), row * height);
    std::memcpy(data.data(), &h, sizeof h);

    std::error_code ec;
    fs::create_directories(dir_, ec);
    // The temporary file sits in the same directory, so the rename stays within one file system;
    // the process id keeps two running programs from writing to the same one.
    const std::string path = PathFor(key), temporary = path + ".tmp" + std::to_string(::getpid());
    bool ok = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Flushed before the result is judged, since a full disk may show only when buffered data
        // goes out. The scope then closes the file ahead of the rename.
        ok = out && out.write(data.data(), static_cast<std::streamsize>(data.size())) && out.flush();
    }
    if (ok) {
        fs::rename(temporary, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temporary, ec);
        if (!writeReported_) Log::Info("sprite pictures cannot be kept in " + dir_ + "; they are drawn at each start");
        writeReported_ = true;
    }
}

}  // namespace pelorin
