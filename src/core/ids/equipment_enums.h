#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace pelorin {

class EquipmentEnums {
public:
    enum class AbilityId : std::int32_t {
        None = 0,
        IncreaseEarnCoins = 1,       // all coin earnings x (1 + fraction)
        DiscountBuy = 2,             // plane base prices x (1 - fraction)
        MultiRewardCoins = 3,        // timed coin bonus
        FlightMultiRewardCoins = 4,  // timed flight bonus
    };

    // Key text of each ability, indexed by its value.
    static constexpr std::array<std::string_view, 5> EquipmentKey = {
        "none", "increase_earn_coins", "discount_buy", "multi_reward_coins", "flightmulti_reward_coins"};

    static std::string_view GetKey(AbilityId id) {
        auto i = static_cast<std::size_t>(id);
        return i < EquipmentKey.size() ? EquipmentKey[i] : std::string_view{};
    }
    static int GetLength() { return static_cast<int>(EquipmentKey.size()); }
    // The first ability whose key equals `key`; None when there is none.
    static AbilityId GetId(std::string_view key) {
        for (std::size_t i = 0; i < EquipmentKey.size(); ++i)
            if (EquipmentKey[i] == key) return static_cast<AbilityId>(i);
        return AbilityId::None;
    }
};

}  // namespace pelorin
