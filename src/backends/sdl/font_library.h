#pragma once
// The font files the game draws with, opened at any pixel size. No single font covers all the
// game's languages, so every label font is a chain: its own face first, then a face with the
// Chinese and Japanese characters. Files are read once into memory; sizes are opened from it.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace pelorin {

class FontLibrary {
public:
    enum Face { kSans = 0, kSansBold = 1, kFallback = 2, kFaceCount = 3 };

    // `dataDir`/fonts/ is searched before the system's font folders.
    explicit FontLibrary(const std::string& dataDir = "");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Ready() const { return ready_; }
    bool HasFace(int face) const;
    const std::string& FacePath(int face) const;
    // Faces to try in turn for a label font name ("default", "bold", "arabicfont", ...).
    std::vector<int> ChainFor(const std::string& fontName) const;
    // The face at a size in pixels (the em square); null when the face is missing.
    TTF_Font* Get(int face, int pixelSize);
    bool HasGlyph(int face, char32_t c);
    // Line height (ascent + descent) per pixel of size, for turning a line height into a size.
    float LineHeightPerPixel(int face);
    // Whether the text engine can shape Arabic (it needs the shaping library built in).
    bool CanShape() const { return canShape_; }

private:
    struct FaceFile {
        std::string path;
        std::vector<unsigned char> bytes;
        float lineHeightPerPixel = 1.17f;
    };
    struct Sized {
        TTF_Font* font = nullptr;
        std::list<std::uint64_t>::iterator lru;
    };
    void LoadFace(int face, const std::vector<std::string>& candidates);

    bool ready_ = false, ttfStarted_ = false, canShape_ = true;
    FaceFile faces_[kFaceCount];
    std::unordered_map<std::uint64_t, Sized> sized_;
    std::list<std::uint64_t> lru_;  // most recent first
    std::unordered_map<std::uint64_t, bool> glyphs_;
};

}  // namespace pelorin
