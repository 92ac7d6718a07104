#pragma once
// Mission kinds and the key each one's events are filed under on the mission bus.
#include <array>
#include <cstdint>
#include <string_view>

namespace pelorin {

class MissionEnums {
public:
    enum class MissionId : std::int32_t {
        None = 0,
        OwnItem = 1,
        Merge = 2,
        GetBonus = 3,
    };

    // Indexed by the identifier's value.
    static constexpr std::array<std::string_view, 4> MissionKey{"none", "own_item", "merge",
                                                                "get_bonus"};

    // An identifier outside the table answers the empty text rather than reading past it.
    static constexpr std::string_view GetKey(MissionId id) {
        auto i = static_cast<std::int32_t>(id);
        return i >= 0 && i < static_cast<std::int32_t>(MissionKey.size()) ? MissionKey[i]
                                                                          : std::string_view();
    }
};

}  // namespace pelorin
