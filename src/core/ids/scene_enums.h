#pragma once
// The scenes the game loads by identifier, and their names. The challenge scene goes by its name
// alone.
#include <array>
#include <cstdint>
#include <string>

namespace pelorin {

class SceneEnums {
public:
    enum class SceneID : std::int32_t {
        SceneEmpty = 0,
        SceneDev = 1,  // the main scene with the board
        SceneInit = 2,
        SceneLoading = 3,
    };

    // Indexed by the identifier's value.
    static inline const std::array<std::string, 4> SceneString{"Scene-Empty", "Scene-Dev", "Scene-Init",
                                                               "Scene-Loading"};

    // An identifier outside the table names no scene (the empty text) instead of reading past it.
    static const std::string& GetSceneString(SceneID id) {
        static const std::string none;
        auto i = static_cast<std::int32_t>(id);
        return i >= 0 && i < static_cast<std::int32_t>(SceneString.size()) ? SceneString[i] : none;
    }
};

}  // namespace pelorin
