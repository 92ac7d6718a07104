/*
 * Turns names relative to the data directory into paths and file contents, and keeps a table of
 * templates by name. File lookups go through PathOf, so they follow the current data directory.
 * FindDataDir only works out a directory; it takes effect once passed to SetDataDir.
 */
#include "platform/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelorin {

namespace fs = std::filesystem;

std::string Resources::PathOf(const std::string& relative) const {
    return (fs::path(dataDir_) / relative).string();
}

bool Resources::Exists(const std::string& relative) const {
    std::error_code ec;
    // With the error code, a failed lookup answers false instead of throwing.
    return fs::is_regular_file(PathOf(relative), ec);
}

std::optional<std::string> Resources::ReadText(const std::string& relative) const {
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Resources::AddTemplate(Template tmpl) {
    std::string name = tmpl.name;
    templates_[name] = std::move(tmpl);
}

const Template* Resources::LoadTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    // The pointer leads into the map: adding other names leaves it valid, and registering this
    // name again changes the template it points to.
    return it == templates_.end() ? nullptr : &it->second;
}

std::string Resources::FindDataDir(const std::string& executablePath) {
    // Taken as it stands, without the isDataDir check; an empty value counts as unset.
    if (const char* env = std::getenv("PELORIN_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    fs::path dir = exe.parent_path();
    auto isDataDir = [&ec](const fs::path& d) {
        return fs::is_directory(d / "assets", ec) || fs::is_directory(d / "i18n", ec);
    };
    // An installed game keeps its data in <prefix>/share/pelorin/data beside <prefix>/bin.
    if (fs::path installed = dir.parent_path() / "share" / "pelorin" / "data"; isDataDir(installed))
        return installed.string();
    // A build in the checkout finds the checkout's data/ a few folders up.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        // From /w/build/bin this tries /w/build/bin/data, /w/build/data, /w/data, then /data.
        if (isDataDir(dir / "data")) return (dir / "data").string();
        dir = dir.parent_path();
    }
    return "data";
}

}  // namespace pelorin
