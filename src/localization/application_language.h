#pragma once
// Chooses the game's language, keeps it in the save data, and copies every text the screens show
// into the static text fields below whenever the language changes; screens copy the fields into
// their labels when they open, and the HUD also on RefreshLanguage.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/ids/language_enums.h"
#include "platform/localization/localization.h"

namespace pelorin {

class Resources;

class ApplicationLanguage : public Singleton<ApplicationLanguage> {
public:
    // Each filled with the text of the key of its own name, in this order.
    static inline std::string Text_description_no_more_ads;
    static inline std::string Text_description_no_more_park;
    static inline std::string Text_description_discount_shop;
    static inline std::string Text_description_earning_shop;
    static inline std::string Text_description_earning_each_sec;
    static inline std::string Text_label_language;
    static inline std::string Text_label_music;
    static inline std::string Text_label_settings;
    static inline std::string Text_label_sound;
    static inline std::string Text_description_welcome_racer;
    static inline std::string Text_description_racing;
    static inline std::string Text_description_go_go;
    static inline std::string Text_description_you_earned;
    static inline std::string Text_label_get_double_reward;
    static inline std::string Text_label_offline_earning;
    static inline std::string Text_label_free;
    static inline std::string Text_label_tap_to_close;
    static inline std::string Text_label_wheel_lucky;
    static inline std::string Text_label_speed;
    static inline std::string Text_label_unlocked;
    static inline std::string Text_label_earning;
    static inline std::string Text_label_bonus_reward;
    static inline std::string Text_description_add_seconds;
    static inline std::string Text_description_speed_in;
    static inline std::string Text_label_speed_up;
    static inline std::string Text_label_watch_ads;
    static inline std::string Text_label_shop;
    static inline std::string Text_label_item;
    static inline std::string Text_label_other;
    static inline std::string Text_label_exchange;
    static inline std::string Text_label_currency_exchange;
    static inline std::string Text_label_min;
    static inline std::string Text_label_max;
    static inline std::string Text_label_diamond_shop;
    static inline std::string Text_label_owned;
    static inline std::string Text_description_mission_merge;
    static inline std::string Text_description_mission_get_bonus;
    static inline std::string Text_description_mission_own_item;
    static inline std::string Text_description_wheel_lucky_times;
    static inline std::string Text_label_super_merge;
    static inline std::string Text_label_reward;
    static inline std::string Text_label_getx3;
    static inline std::string Text_label_congra;
    static inline std::string Text_description_no_more_diamonds;
    static inline std::string Text_description_BestScore;
    static inline std::string Text_description_HighScore;
    static inline std::string Text_description_Reward;
    static inline std::string Text_description_RoundPlay;
    static inline std::string Text_description_Score;
    static inline std::string Text_label_Challenge;
    static inline std::string Text_label_hud_shop;
    static inline std::string Text_label_hud_speed_up;
    static inline std::string Text_label_hud_wheel;
    static inline std::string Text_label_hud_missions;
    static inline std::string Text_label_fan_pages;
    static inline std::string Text_label_GameOver;
    static inline std::string Text_description_Over;
    static inline std::string Text_label_get_three_reward;
    static inline std::string Text_label_TapToPlay;
    static inline std::string Text_label_ExtraChallenge;
    static inline std::string Text_label_mission;
    static inline std::string Text_label_daily_mission;
    static inline std::string Text_label_claim;
    static inline std::string Text_description_mission_unlock;
    static inline std::string Text_label_mission_done;
    static inline std::string Text_description_no_more_runway;
    static inline std::string Text_label_hangar;
    static inline std::string Text_label_merge_to_level;
    static inline std::string Text_label_level_up;
    static inline std::string Text_description_level_up_cells;
    static inline std::string Text_description_level_up_slots;

    struct TextField {
        std::string_view key;
        std::string* field;
    };
    static const std::array<TextField, 71> TextFields;

    // The localization package.
    Localization* share_instance = nullptr;

    // At start-up, before the first scene: reads the language tables and checks that each has a
    // text for every field. Answers the problem (the file, or the language and the key), or the
    // empty text when the tables are usable.
    static std::string LoadLanguageTables(const Resources& resources);

    void ChangeLanguage(LanguageEnums::LanguageId id);
    void ChangeLanguage(const std::string& language_Code);
    void LoadLanguage();
    int GetSizeLanguage() const;
    const std::vector<SupportedLanguage>& GetSupportLanguage() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnChangeLanguage();
    int subscription_ = 0;
};

}  // namespace pelorin
