#pragma once
// One data file read from the data directory and parsed. A missing file, a read failure, malformed
// JSON or a top level that is not an object throw a DataAssetError naming the file.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/asset_node.h"
#include "platform/resources.h"

namespace pelorin {

class AssetFile {
public:
    // `file` is the path under the data directory, e.g. "assets/level_data.json".
    AssetFile(const Resources& resources, std::string file);
    // The same for text already in memory, read as if it came from `file`.
    AssetFile(std::string file, const std::string& text);
    ~AssetFile();
    // Nodes point into the file; it stays where it was made.
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;

    const std::string& File() const { return file_; }
    AssetNode Root() const;

private:
    void Parse(const std::string& text);
    std::string file_;
    std::unique_ptr<nlohmann::json> json_;
};

}  // namespace pelorin
