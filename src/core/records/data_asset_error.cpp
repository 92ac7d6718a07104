/*
 * Builds the one-line message of a data error and keeps its parts for separate reading.
 */
#include "core/records/data_asset_error.h"

namespace pelorin {

namespace {

std::string Compose(const std::string& file, const std::string& entry, const std::string& problem) {
    std::string text = "data asset \"" + file + "\"";
    if (!entry.empty()) text += ", " + entry;
    return text + ": " + problem;
}

}  // namespace

// The base class is built first, so Compose reads the strings before they are moved from.
DataAssetError::DataAssetError(std::string file, std::string entry, std::string problem)
    : std::runtime_error(Compose(file, entry, problem)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      problem_(std::move(problem)) {}

}  // namespace pelorin
