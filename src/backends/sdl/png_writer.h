#pragma once
// Writes 8-bit RGB pictures as PNG files, made for speed: each row is stored as its difference
// from the row above and packed at zlib's fastest level, which keeps screenshots small enough
// and takes a few milliseconds where the general-purpose writer takes tens.
#include <string>

namespace pelorin {

class PngWriter {
public:
    // `pixels`: `height` rows of `width` RGB triples, `pitch` bytes apart. On failure `error`
    // says why and no file is left behind.
    static bool WriteRgb(const std::string& path, const unsigned char* pixels, int width, int height, int pitch,
                         std::string& error);
};

}  // namespace pelorin
