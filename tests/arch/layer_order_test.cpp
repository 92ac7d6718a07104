/*
 * Runs both scans over the real source tree, where a single violation fails the build's tests, and
 * then checks the rules on fixed pairs and on a small planted tree. The planted tree shows that
 * the scans do find something, which an empty result on the real tree cannot prove.
 */
#include "arch/layer_order.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testkit/temp_dir.h"

namespace pelorin::arch {
namespace {

// Puts one violation on a line as file:line: text, so a failed check names the places to mend.
std::string Describe(const std::vector<Violation>& found) {
    std::string out;
    for (const Violation& v : found) out += v.file + ":" + std::to_string(v.line) + ": " + v.what + "\n";
    return out;
}

TEST(LayerOrder, EveryIncludeOfTheTreePointsDown) {
    auto found = FindUpwardIncludes(PELORIN_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(LayerOrder, EveryLibraryLinkOfTheTreePointsDown) {
    auto found = FindUpwardLinks(PELORIN_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(LayerOrder, EverySourceFolderHasARank) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PELORIN_SOURCE_DIR) / "src")) {
        if (!entry.is_directory()) continue;
        std::string folder = entry.path().filename().string();
        // "backends" has no rank of its own, so its ranked subfolder stands for it.
        if (folder == "backends") folder = "backends/sdl";
        EXPECT_GE(LayerRank(folder), 0) << "src/" << folder << " is not in the layer order";
    }
}

TEST(LayerOrder, WhoMayUseWhom) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // Economy and boosts share rank 8, so neither may use the other; "nowhere" has no rank and is
    // refused.
    for (Case c : {Case{"board", "core", true}, Case{"board", "board", true}, Case{"core", "board", false},
                   Case{"persistence", "hud", false}, Case{"board", "hud", false}, Case{"economy", "boosts", false},
                   Case{"hud", "economy", true}, Case{"headless", "scenes", true}, Case{"backends/sdl", "platform", true},
                   Case{"backends/sdl", "core", false}, Case{"scenes", "backends/sdl", false},
                   Case{"app", "backends/sdl", true}, Case{"platform", "core", false}, Case{"board", "nowhere", false}})
        EXPECT_EQ(MayUse(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

// A planted upward include and link in a small tree are both reported, with file and line.
TEST(LayerOrder, APlantedUpwardIncludeAndLinkAreFound) {
    pelorin::testing::TempDir dir("arch");
    const auto root = dir.Path();
    std::filesystem::create_directories(root / "src/persistence");
    std::filesystem::create_directories(root / "src/hud");
    std::filesystem::create_directories(root / "src/core");
    std::ofstream(root / "src/hud/ui.h") << "#pragma once\n";
    std::ofstream(root / "src/core/ok.h") << "#pragma once\n";
    // Core is lower, <vector> is not in quotes and nlohmann/json.hpp is not under src/, which
    // leaves the hud include on the third line.
    std::ofstream(root / "src/persistence/player.cpp")
        << "#include \"core/ok.h\"\n#include <vector>\n#include \"hud/ui.h\"\n#include \"nlohmann/json.hpp\"\n";
    std::ofstream(root / "src/persistence/CMakeLists.txt") << "pelorin_library(persistence DEPS pelorin_core pelorin_hud)\n";

    auto includes = FindUpwardIncludes(root);
    ASSERT_EQ(includes.size(), 1u) << Describe(includes);
    EXPECT_EQ(includes[0].file, "src/persistence/player.cpp");
    EXPECT_EQ(includes[0].line, 3);
    auto links = FindUpwardLinks(root);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(links.size(), 1u) << Describe(links);
    EXPECT_EQ(links[0].what, "persistence links pelorin_hud");
}

}  // namespace
}  // namespace pelorin::arch
