/*
 * Reads the font files into memory once, then opens them at whatever pixel size is asked for and
 * keeps the open sizes in a bounded cache. The constructor starts SDL_ttf, loads the faces and
 * tests for shaping, in that order, since the later steps go through Get(). A face counts as
 * present while its path is not empty, and both LoadFace() and Get() rely on that mark. Glyph
 * answers are remembered apart from the open fonts, so they outlast a closed size.
 */
#include "backends/sdl/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace pelorin {

namespace {

constexpr std::size_t kMaximumOpenSizes = 48;
constexpr int kGlyphTestSize = 16;

// The face goes in the upper 32 bits and the size in the lower: face 1 at 16 pixels gives
// 0x100000010.
std::uint64_t SizedKey(int face, int size) {
    return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(size);
}

std::vector<std::string> Candidates(const std::string& dataDir, const std::string& file,
                                    const std::vector<std::string>& systemDirs) {
    std::vector<std::string> out;
    if (!dataDir.empty()) out.push_back((std::filesystem::path(dataDir) / "fonts" / file).string());
    for (const auto& d : systemDirs) out.push_back(d + "/" + file);
    return out;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& dataDir) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: cannot start the font engine: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const std::vector<std::string> dejavu{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                          "/usr/share/fonts/dejavu"};
    const std::vector<std::string> droid{"/usr/share/fonts/truetype/droid", "/usr/share/fonts/TTF",
                                         "/usr/share/fonts/google-droid"};
    LoadFace(kSans, Candidates(dataDir, "DejaVuSans.ttf", dejavu));
    LoadFace(kSansBold, Candidates(dataDir, "DejaVuSans-Bold.ttf", dejavu));
    LoadFace(kFallback, Candidates(dataDir, "DroidSansFallbackFull.ttf", droid));
    ready_ = HasFace(kSans) || HasFace(kSansBold) || HasFace(kFallback);
    if (!ready_) Log::Error("Text: no font files found; labels are not drawn (install fonts-dejavu-core and fonts-droid-fallback)");
    // SDL_ttf refuses to set a script when it was built without its shaping library, so the return
    // value is the answer.
    if (TTF_Font* probe = Get(HasFace(kSans) ? kSans : kSansBold, kGlyphTestSize))
        canShape_ = TTF_SetFontScriptName(probe, "Arab") == 0;
    if (ready_ && !canShape_) Log::Warning("Text: this SDL_ttf cannot shape text; Arabic letters are drawn unjoined");
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit(), and before the bytes they read from go away with the
    // members.
    for (auto& [key, s] : sized_) TTF_CloseFont(s.font);
    sized_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::LoadFace(int face, const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) continue;
        FaceFile& f = faces_[face];
        std::streamoff size = in.tellg();
        if (size <= 0) continue;
        // Resizing may move the bytes, which is fine here: no font of this face is open yet.
        f.bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(f.bytes.data()), size)) continue;
        // Set before Get(), which returns null for a face without a path. If the file then fails
        // to open, Get() clears the path again and the next candidate is tried.
        f.path = path;
        // Measured at 100 pixels to lose little to rounding: a height of 117 gives 1.17.
        if (TTF_Font* font = Get(face, 100)) f.lineHeightPerPixel = TTF_FontHeight(font) / 100.0f;
        if (!f.path.empty()) return;
    }
    std::string list;
    for (const auto& c : candidates) list += (list.empty() ? "" : ", ") + c;
    Log::Warning("Text: font file not found (looked for " + list + ")");
}

bool FontLibrary::HasFace(int face) const {
    return face >= 0 && face < kFaceCount && !faces_[face].path.empty();
}

const std::string& FontLibrary::FacePath(int face) const {
    static const std::string none;
    return face >= 0 && face < kFaceCount ? faces_[face].path : none;
}

std::vector<int> FontLibrary::ChainFor(const std::string& fontName) const {
    std::string lower = fontName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    int main = lower.find("bold") != std::string::npos ? kSansBold : kSans;
    // A missing bold falls back to regular and the other way round; with no face loaded the chain
    // is empty.
    if (!HasFace(main)) main = main == kSansBold ? kSans : kSansBold;
    std::vector<int> chain;
    if (HasFace(main)) chain.push_back(main);
    if (HasFace(kFallback)) chain.push_back(kFallback);
    return chain;
}

// The library owns the returned font. A later call, also through HasGlyph(), may close it to make
// room, so ask again instead of keeping the pointer.
TTF_Font* FontLibrary::Get(int face, int pixelSize) {
    if (!HasFace(face)) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    std::uint64_t key = SizedKey(face, pixelSize);
    if (auto it = sized_.find(key); it != sized_.end()) {
        // Splicing moves the node without invalidating the iterator stored beside the font.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.font;
    }
    const auto& bytes = faces_[face].bytes;
    // The memory is not copied, so the face's bytes must stay put while any size of it is open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("Text: cannot open " + faces_[face].path + ": " + TTF_GetError());
        faces_[face].path.clear();  // once is enough
        return nullptr;
    }
    // Comes after the open, so a failed open costs no cached size. The back of the list is the
    // size unused for longest.
    if (sized_.size() >= kMaximumOpenSizes) {
        std::uint64_t old = lru_.back();
        lru_.pop_back();
        TTF_CloseFont(sized_[old].font);
        sized_.erase(old);
    }
    lru_.push_front(key);
    sized_[key] = {font, lru_.begin()};
    return font;
}

bool FontLibrary::HasGlyph(int face, char32_t c) {
    // Same layout as SizedKey(), with the character in place of the size.
    std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | c;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    TTF_Font* font = Get(face, kGlyphTestSize);
    bool has = font && TTF_GlyphIsProvided32(font, c) != 0;
    glyphs_[key] = has;
    return has;
}

float FontLibrary::LineHeightPerPixel(int face) {
    return HasFace(face) ? faces_[face].lineHeightPerPixel : 1.17f;
}

}  // namespace pelorin
