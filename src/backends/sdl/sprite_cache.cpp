#include "backends/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "platform/log.h"

namespace pelorin {

namespace {

constexpr std::int64_t kUnusedFramesKept = 180;
constexpr int kRedrawsPerFrame = 6;   // exact redraws of known sprites per frame, so a burst of resizes does not stall
constexpr int kStillFrames = 2;       // a size held this long is drawn exactly
constexpr int kMaximumSide = 4096;

std::string Attribute(const std::string& tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

std::string WithoutAttribute(std::string tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"[^\"]*\"");
    return std::regex_replace(tag, re, "");
}

// The SVG with its root sized to exactly w x h and stretched to fill it, so a sprite shown
// wider than its picture is drawn sharp at that shape.
std::string Resized(const std::string& svg, float naturalW, float naturalH, int w, int h) {
    std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return svg;
    std::size_t end = svg.find('>', start);
    if (end == std::string::npos) return svg;
    std::string tag = svg.substr(start, end - start);
    bool hasViewBox = !Attribute(tag, "viewBox").empty();
    tag = WithoutAttribute(WithoutAttribute(WithoutAttribute(tag, "width"), "height"), "preserveAspectRatio");
    std::string extra = " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                        "\" preserveAspectRatio=\"none\"";
    if (!hasViewBox && naturalW > 0 && naturalH > 0)
        extra += " viewBox=\"0 0 " + std::to_string(naturalW) + " " + std::to_string(naturalH) + "\"";
    tag.insert(4, extra);
    return svg.substr(0, start) + tag + svg.substr(end);
}

float Number(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    return std::isfinite(v) && v > 0 ? v : 0;
}

SDL_Texture* TextureOf(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

void Fill(SDL_Surface* s, const std::function<Uint32(int, int)>& pixel) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = pixel(x, y);
    }
    SDL_UnlockSurface(s);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string artDir) : renderer_(renderer), artDir_(std::move(artDir)) {
    if (SDL_Surface* s = NewSurface(1, 1)) {
        Fill(s, [](int, int) { return 0xFFFFFFFFu; });
        white_ = TextureOf(renderer_, s);
    }
    if (SDL_Surface* s = NewSurface(64, 64)) {
        Fill(s, [](int x, int y) {
            float dx = (x + 0.5f - 32) / 32, dy = (y + 0.5f - 32) / 32;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);  // solid centre, soft rim
            return (static_cast<Uint32>(a * 255) << 24) | 0x00FFFFFFu;
        });
        dot_ = TextureOf(renderer_, s);
    }
    // Magenta and black squares with a frame: impossible to miss, and never mistaken for art.
    if (SDL_Surface* s = NewSurface(32, 32)) {
        Fill(s, [](int x, int y) {
            if (x < 2 || y < 2 || x > 29 || y > 29 || x == y || x == 31 - y) return 0xFFFFFFFFu;
            return ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFF101010u;
        });
        placeholder_ = TextureOf(renderer_, s);
    }
}

SpriteCache::~SpriteCache() {
    for (auto& [name, list] : textures_)
        for (Entry& e : list) SDL_DestroyTexture(e.texture);
    for (SDL_Texture* t : {white_, dot_, placeholder_})
        if (t) SDL_DestroyTexture(t);
}

const SpriteCache::Source& SpriteCache::SourceOf(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end()) return it->second;
    Source src;
    std::string file = name;
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
    std::string path = (std::filesystem::path(artDir_) / file).string();
    std::ifstream in(path, std::ios::binary);
    if (in) src.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (src.svg.find("<svg") == std::string::npos) {
        src.missing = true;
        Log::Warning(in ? "Sprite " + name + " is not an SVG picture: " + path : "Sprite missing: " + path);
    } else {
        std::size_t start = src.svg.find("<svg");
        std::string tag = src.svg.substr(start, src.svg.find('>', start) - start);
        src.size = {Number(Attribute(tag, "width")), Number(Attribute(tag, "height"))};
        if (src.size.x <= 0 || src.size.y <= 0) {
            std::string box = Attribute(tag, "viewBox");
            float x, y, w = 0, h = 0;
            if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4 ||
                std::sscanf(box.c_str(), "%f,%f,%f,%f", &x, &y, &w, &h) == 4)
                src.size = {w > 0 ? w : 0, h > 0 ? h : 0};
        }
    }
    return sources_[name] = std::move(src);
}

Vector2 SpriteCache::NaturalSize(const std::string& name) { return name.empty() ? Vector2{} : SourceOf(name).size; }

SDL_Surface* SpriteCache::Rasterize(const std::string& name, int width, int height) {
    const Source& src = SourceOf(name);
    if (src.missing) return nullptr;
    width = std::clamp(width, 1, kMaximumSide);
    height = std::clamp(height, 1, kMaximumSide);
    std::string svg = Resized(src.svg, src.size.x, src.size.y, width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s && reported_.insert(name).second)
        Log::Warning("Sprite " + name + " cannot be drawn: " + IMG_GetError());
    return s;
}

SDL_Texture* SpriteCache::Make(const std::string& name, int width, int height) {
    SDL_Texture* t = TextureOf(renderer_, Rasterize(name, width, height));
    if (t) {
        ++rasterized_;
        textures_[name].push_back({t, width, height, frame_});
    }
    return t;
}

SpriteImage SpriteCache::Get(const std::string& name, int width, int height) {
    if (name.empty()) return {};
    width = std::clamp(width, 1, kMaximumSide);
    height = std::clamp(height, 1, kMaximumSide);
    const Source& src = SourceOf(name);
    if (src.missing) return {placeholder_, 32, 32, true};

    std::vector<Entry>& list = textures_[name];
    Entry* best = nullptr;
    float bestScore = 1e9f;
    for (Entry& e : list) {
        if (e.width == width && e.height == height) {
            e.lastUsed = frame_;
            return {e.texture, e.width, e.height, false};
        }
        float score = std::abs(std::log(static_cast<float>(e.width) / width)) +
                      std::abs(std::log(static_cast<float>(e.height) / height));
        if (score < bestScore) {
            bestScore = score;
            best = &e;
        }
    }
    bool draw = !best;
    if (best) {
        Pending& p = pending_[name + '#' + std::to_string(width) + 'x' + std::to_string(height)];
        if (p.lastFrame == frame_ - 1) ++p.frames;
        else if (p.lastFrame != frame_) p.frames = 1;
        p.lastFrame = frame_;
        bool farOff = bestScore > std::log(1.5f);  // stretching that much would blur
        draw = (p.frames >= kStillFrames || farOff) && budget_ < kRedrawsPerFrame;
        if (draw) ++budget_;
    }
    if (draw) {
        if (SDL_Texture* t = Make(name, width, height)) return {t, width, height, false};
        if (!best) {
            sources_[name].missing = true;  // unreadable: stop trying
            return {placeholder_, 32, 32, true};
        }
    }
    best->lastUsed = frame_;
    return {best->texture, best->width, best->height, false};
}

void SpriteCache::EndFrame() {
    ++frame_;
    budget_ = 0;
    for (auto& [name, list] : textures_)
        std::erase_if(list, [&](const Entry& e) {
            if (frame_ - e.lastUsed <= kUnusedFramesKept) return false;
            SDL_DestroyTexture(e.texture);
            return true;
        });
    std::erase_if(pending_, [&](const auto& kv) { return frame_ - kv.second.lastFrame > 2; });
}

std::size_t SpriteCache::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [name, list] : textures_) n += list.size();
    return n;
}

}  // namespace pelorin
