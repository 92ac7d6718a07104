#pragma once
// The layer order of src/ and the check that every include and every library link points down it.
#include <filesystem>
#include <string>
#include <vector>

namespace pelorin::arch {

// The rank of a folder of src/ ("board", "backends/sdl", ...); -1 for one the order does not know.
int LayerRank(const std::string& folder);

// The folder of src/ that a path below src/ belongs to ("core/ids/x.h" -> "core").
std::string FolderOf(const std::string& pathBelowSrc);

// May code in `from` use `to`? Only a lower layer or its own folder; the desktop backend uses the
// engine layer alone, and only the app may use the backend.
bool MayUse(const std::string& from, const std::string& to);

struct Violation {
    std::string file;  // below the tree's root
    int line = 0;
    std::string what;
};

// Every #include "…" under root/src that points up the order or to an unknown folder.
std::vector<Violation> FindUpwardIncludes(const std::filesystem::path& root);
// Every pelorin_<folder> library that a src/<folder>/CMakeLists.txt links against up the order.
std::vector<Violation> FindUpwardLinks(const std::filesystem::path& root);

}  // namespace pelorin::arch
