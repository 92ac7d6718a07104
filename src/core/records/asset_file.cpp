/*
 * Turns a data file into a parsed JSON document and hands out its root node. Both constructors end
 * in Parse, which converts the JSON library's exceptions into DataAssetError with the file's name.
 * The document and the file name live in this object, and nodes refer to both, so it must outlive
 * them.
 */
#include "core/records/asset_file.h"

#include <nlohmann/json.hpp>

#include "core/records/data_asset_error.h"

namespace pelorin {

namespace {

// Line and column (from 1) of a byte offset, so an author can jump to the spot.
std::string Where(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

AssetFile::AssetFile(const Resources& resources, std::string file) : file_(std::move(file)) {
    if (!resources.Exists(file_))
        throw DataAssetError(file_, "", "the file is missing from the data directory " + resources.DataDir());
    std::optional<std::string> text = resources.ReadText(file_);
    if (!text) throw DataAssetError(file_, "", "the file cannot be read");
    Parse(*text);
}

AssetFile::AssetFile(std::string file, const std::string& text) : file_(std::move(file)) { Parse(text); }

void AssetFile::Parse(const std::string& text) {
    try {
        json_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte is one past the offending character.
        std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string detail = e.what();
        // Drops the library's own prefix, whose position would repeat the one given here.
        if (auto pos = detail.find("syntax error"); pos != std::string::npos) detail = detail.substr(pos);
        throw DataAssetError(file_, "", "malformed JSON at " + Where(text, at) + ": " + detail);
    } catch (const nlohmann::json::exception& e) {
        // A number beyond what a double holds, and the parser's other refusals.
        std::string detail = e.what();
        // Cuts the bracketed exception identifier, leaving the plain explanation.
        if (auto pos = detail.find("] "); pos != std::string::npos) detail = detail.substr(pos + 2);
        throw DataAssetError(file_, "", "unreadable JSON: " + detail);
    }
    // Field lookups on the root rely on it being an object.
    if (!json_->is_object())
        throw DataAssetError(file_, "top level", "expected an object holding the table's fields");
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
AssetFile::~AssetFile() = default;

AssetNode AssetFile::Root() const { return AssetNode(*json_, file_, "top level"); }

}  // namespace pelorin
