#pragma once
// The action identifiers of the event bus and the fixed text each one is filed under.
#include <array>
#include <cstdint>
#include <string_view>

namespace pelorin {

class ActionEnums {
public:
    enum class ActionID : std::int32_t {
        None = 0,
        SpeedUp = 1,
        UpdateEarningCoins = 2,
        RefreshUICoins = 3,
        RefreshUICoca = 4,
        RefreshUIDiamonds = 5,
        RefreshRunLineOffer = 6,
        AdLoadingCompleted = 7,
        UpdateDiscountBuy = 8,
        UpdateIncreaseRewardCoins = 9,
        SetStateInteractUI = 10,
        SetStateInteractGame = 11,
        RefreshUIEquipments = 12,
        RefreshLanguage = 13,
        RefreshLayoutMission = 14,
        RefreshUIFlight = 15,
    };

    // Indexed by the identifier's value.
    static constexpr std::array<std::string_view, 16> ActionString{
        "None",
        "speed_up",
        "update_earning_coins",
        "refresh_ui_coins",
        "refresh_ui_coca",
        "refresh_ui_diamonds",
        "refresh_run_line_offer",
        "ad_loading_completed",
        "update_discount_buy",
        "update_increase_reward_coins",
        "set_state_interact_ui",
        "set_state_interact_Game",
        "refresh_ui_equipments",
        "refresh_language",
        "refresh_layout_mission",
        "refresh_ui_flight",
    };

    // An identifier outside the table answers the empty text rather than reading past it.
    static constexpr std::string_view GetActionString(ActionID id) {
        auto i = static_cast<std::int32_t>(id);
        return i >= 0 && i < static_cast<std::int32_t>(ActionString.size()) ? ActionString[i]
                                                                            : std::string_view();
    }
};

}  // namespace pelorin
