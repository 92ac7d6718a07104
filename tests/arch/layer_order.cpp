/*
 * Reads the source tree as plain text and reports includes and library links that go against a
 * fixed table of folder ranks. Both scans walk src/, reduce the file and what it names to two
 * folders, and leave the verdict to MayUse, which looks the ranks up through LayerRank. Nothing is
 * compiled or changed, and the result follows the order in which the directories are walked.
 */
#include "arch/layer_order.h"

#include <fstream>
#include <map>
#include <regex>

namespace pelorin::arch {

namespace {

// Bottom first. Folders on one rank are siblings: none of them may use another.
const std::map<std::string, int>& Ranks() {
    // MayUse wants a strictly smaller rank, so equal numbers keep siblings apart. A folder left
    // out of the table gets -1 and is refused everything but itself.
    static const std::map<std::string, int> ranks = {
        {"platform", 0},     {"core", 1},        {"persistence", 2},  {"localization", 3}, {"shell", 4},
        {"pools_audio", 5},  {"board", 6},       {"flight", 7},       {"boosts", 8},       {"economy", 8},
        {"missions", 8},     {"challenge", 8},   {"ads_tracking", 8}, {"settings", 8},     {"hud", 9},
        {"scenes", 10},
        {"headless", 11},    {"backends/sdl", 1}, {"app", 12},
    };
    return ranks;
}

// The backend's folder name in link targets.
std::string FolderOfTarget(const std::string& target) { return target == "sdl" ? "backends/sdl" : target; }

}  // namespace

int LayerRank(const std::string& folder) {
    auto it = Ranks().find(folder);
    return it == Ranks().end() ? -1 : it->second;
}

std::string FolderOf(const std::string& path) {
    // The search starts at 9, the length of "backends/": "backends/sdl/x.h" has its next slash at
    // 12 and gives "backends/sdl".
    if (path.rfind("backends/", 0) == 0) {
        auto end = path.find('/', 9);
        return end == std::string::npos ? path : path.substr(0, end);
    }
    return path.substr(0, path.find('/'));
}

bool MayUse(const std::string& from, const std::string& to) {
    // Tested before the ranks, so an unranked folder may still use itself.
    if (from == to) return true;
    int a = LayerRank(from), b = LayerRank(to);
    if (a < 0 || b < 0) return false;
    // The backend's two rules must come before the rank comparison: by rank alone scenes (10)
    // could use backends/sdl (1).
    if (from == "backends/sdl") return to == "platform";
    if (to == "backends/sdl") return from == "app";
    return b < a;
}

std::vector<Violation> FindUpwardIncludes(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> found;
    const fs::path src = root / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        const std::string from = FolderOf(rel);
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string target = m[1];
            if (target.find('/') == std::string::npos) continue;  // a file beside it
            const std::string to = FolderOf(target);
            // Without this test "nlohmann/json.hpp" would count as the unranked folder "nlohmann"
            // and be reported.
            if (!fs::exists(src / target)) continue;  // a library header, not ours
            if (!MayUse(from, to))
                found.push_back({"src/" + rel, line, from + " includes " + target + " (" + to + ")"});
        }
    }
    return found;
}

std::vector<Violation> FindUpwardLinks(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex target(R"(pelorin_([a-z_]+))");
    std::vector<Violation> found;
    const fs::path src = root / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        // The whole relative directory is taken here, so a link to another ranked folder passes
        // only from a CMakeLists.txt directly in a ranked folder.
        const std::string from = fs::relative(entry.path().parent_path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            if (text.find('#') == 0) continue;
            for (std::sregex_iterator it(text.begin(), text.end(), target), end; it != end; ++it) {
                const std::string name = (*it)[1];
                // In "pelorin_library(persistence DEPS pelorin_core)" the pattern also matches the
                // call itself, with the name "library".
                if (name == "library" || name == "test") continue;  // the helper functions
                const std::string to = FolderOfTarget(name);
                if (LayerRank(to) < 0) continue;  // not a folder library (e.g. pelorin_app itself)
                if (!MayUse(from, to))
                    found.push_back({"src/" + from + "/CMakeLists.txt", line, from + " links pelorin_" + name});
            }
        }
    }
    return found;
}

}  // namespace pelorin::arch
