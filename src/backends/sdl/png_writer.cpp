/*
 * Builds a whole PNG in memory and writes it to disk in one go. The rows are filtered first, then
 * packed by zlib, then wrapped in chunks behind the PNG signature. The file is opened only once
 * everything is ready, so a failed packing leaves the disk untouched.
 */
#include "backends/sdl/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace pelorin {

namespace {

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    // PNG numbers have their high byte first: 720 becomes 0, 0, 2, 208.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    // The length counts the data alone, while the checksum covers the type and the data, so it
    // starts here. An index is kept because the inserts may move the buffer.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

}  // namespace

bool PngWriter::WriteRgb(const std::string& path, const unsigned char* pixels, int width, int height, int pitch,
                         std::string& error) {
    // The pitch may be larger than a row, for padding, but not smaller.
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 3) {
        error = "the picture is empty";
        return false;
    }
    // Filter "up" on every row but the first: flat areas and vertical edges become runs of zeros.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    // One byte more a row for its filter number: 2 by 2 pixels take (6 + 1) * 2 = 14 bytes.
    std::vector<unsigned char> filtered((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        unsigned char* dst = filtered.data() + (row + 1) * y;
        const unsigned char* cur = pixels + static_cast<std::size_t>(pitch) * y;
        if (y == 0) {
            dst[0] = 0;
            std::memcpy(dst + 1, cur, row);
            continue;
        }
        const unsigned char* up = cur - pitch;
        dst[0] = 2;
        // Differences wrap at 256: 10 below 250 is stored as 16, and a reader gets 16 + 250 = 266,
        // which is 10 again.
        for (std::size_t i = 0; i < row; ++i) dst[1 + i] = static_cast<unsigned char>(cur[i] - up[i]);
    }
    // Room for the worst case. compress2 then sets packedSize to the true length, which the IDAT
    // chunk must use instead of packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 1) != Z_OK) {
        error = "cannot pack the picture for " + path;
        return false;
    }

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Chunk(file, "IHDR", header.data(), header.size());
    Chunk(file, "IDAT", packed.data(), packedSize);
    Chunk(file, "IEND", nullptr, 0);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
        error = "cannot write " + path;
        std::error_code ec;
        // The error_code form does not throw, and its result is ignored so that `error` keeps the
        // first cause.
        std::filesystem::remove(path, ec);
    }
    return ok;
}

}  // namespace pelorin
