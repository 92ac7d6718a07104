/*
 * Keeps the static text fields in step with the language chosen in the localization package.
 * LoadLanguageTables reads the tables and checks them against the field list; Awake subscribes to
 * the package and then picks a starting language. A change notification leads through
 * OnChangeLanguage to LoadLanguage, which refills the fields and posts RefreshLanguage. The
 * package, the fields and PlayerData::DefaultLanguage are shared state, so a language picked by
 * the player goes through ChangeLanguage, which updates the package first and the save data after
 * it.
 */
#include "localization/application_language.h"

#include <filesystem>

#include "core/entry/action_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/static_reset.h"

namespace pelorin {

// Pairs each key with the address of the static field that receives its text. The loops here write
// through every pointer without a null check, so the array size must equal the number of rows: a
// size of 72 with 71 rows would leave a last entry with a null field. A new text needs a field, a
// row here and a larger size in the header's declaration.
const std::array<ApplicationLanguage::TextField, 71> ApplicationLanguage::TextFields{{
    {"Text_description_no_more_ads", &ApplicationLanguage::Text_description_no_more_ads},
    {"Text_description_no_more_park", &ApplicationLanguage::Text_description_no_more_park},
    {"Text_description_discount_shop", &ApplicationLanguage::Text_description_discount_shop},
    {"Text_description_earning_shop", &ApplicationLanguage::Text_description_earning_shop},
    {"Text_description_earning_each_sec", &ApplicationLanguage::Text_description_earning_each_sec},
    {"Text_label_language", &ApplicationLanguage::Text_label_language},
    {"Text_label_music", &ApplicationLanguage::Text_label_music},
    {"Text_label_settings", &ApplicationLanguage::Text_label_settings},
    {"Text_label_sound", &ApplicationLanguage::Text_label_sound},
    {"Text_description_welcome_racer", &ApplicationLanguage::Text_description_welcome_racer},
    {"Text_description_racing", &ApplicationLanguage::Text_description_racing},
    {"Text_description_go_go", &ApplicationLanguage::Text_description_go_go},
    {"Text_description_you_earned", &ApplicationLanguage::Text_description_you_earned},
    {"Text_label_get_double_reward", &ApplicationLanguage::Text_label_get_double_reward},
    {"Text_label_offline_earning", &ApplicationLanguage::Text_label_offline_earning},
    {"Text_label_free", &ApplicationLanguage::Text_label_free},
    {"Text_label_tap_to_close", &ApplicationLanguage::Text_label_tap_to_close},
    {"Text_label_wheel_lucky", &ApplicationLanguage::Text_label_wheel_lucky},
    {"Text_label_speed", &ApplicationLanguage::Text_label_speed},
    {"Text_label_unlocked", &ApplicationLanguage::Text_label_unlocked},
    {"Text_label_earning", &ApplicationLanguage::Text_label_earning},
    {"Text_label_bonus_reward", &ApplicationLanguage::Text_label_bonus_reward},
    {"Text_description_add_seconds", &ApplicationLanguage::Text_description_add_seconds},
    {"Text_description_speed_in", &ApplicationLanguage::Text_description_speed_in},
    {"Text_label_speed_up", &ApplicationLanguage::Text_label_speed_up},
    {"Text_label_watch_ads", &ApplicationLanguage::Text_label_watch_ads},
    {"Text_label_shop", &ApplicationLanguage::Text_label_shop},
    {"Text_label_item", &ApplicationLanguage::Text_label_item},
    {"Text_label_other", &ApplicationLanguage::Text_label_other},
    {"Text_label_exchange", &ApplicationLanguage::Text_label_exchange},
    {"Text_label_currency_exchange", &ApplicationLanguage::Text_label_currency_exchange},
    {"Text_label_min", &ApplicationLanguage::Text_label_min},
    {"Text_label_max", &ApplicationLanguage::Text_label_max},
    {"Text_label_diamond_shop", &ApplicationLanguage::Text_label_diamond_shop},
    {"Text_label_owned", &ApplicationLanguage::Text_label_owned},
    {"Text_description_mission_merge", &ApplicationLanguage::Text_description_mission_merge},
    {"Text_description_mission_get_bonus", &ApplicationLanguage::Text_description_mission_get_bonus},
    {"Text_description_mission_own_item", &ApplicationLanguage::Text_description_mission_own_item},
    {"Text_description_wheel_lucky_times", &ApplicationLanguage::Text_description_wheel_lucky_times},
    {"Text_label_super_merge", &ApplicationLanguage::Text_label_super_merge},
    {"Text_label_reward", &ApplicationLanguage::Text_label_reward},
    {"Text_label_getx3", &ApplicationLanguage::Text_label_getx3},
    {"Text_label_congra", &ApplicationLanguage::Text_label_congra},
    {"Text_description_no_more_diamonds", &ApplicationLanguage::Text_description_no_more_diamonds},
    {"Text_description_BestScore", &ApplicationLanguage::Text_description_BestScore},
    {"Text_description_HighScore", &ApplicationLanguage::Text_description_HighScore},
    {"Text_description_Reward", &ApplicationLanguage::Text_description_Reward},
    {"Text_description_RoundPlay", &ApplicationLanguage::Text_description_RoundPlay},
    {"Text_description_Score", &ApplicationLanguage::Text_description_Score},
    {"Text_label_Challenge", &ApplicationLanguage::Text_label_Challenge},
    {"Text_label_hud_shop", &ApplicationLanguage::Text_label_hud_shop},
    {"Text_label_hud_speed_up", &ApplicationLanguage::Text_label_hud_speed_up},
    {"Text_label_hud_wheel", &ApplicationLanguage::Text_label_hud_wheel},
    {"Text_label_hud_missions", &ApplicationLanguage::Text_label_hud_missions},
    {"Text_label_fan_pages", &ApplicationLanguage::Text_label_fan_pages},
    {"Text_label_GameOver", &ApplicationLanguage::Text_label_GameOver},
    {"Text_description_Over", &ApplicationLanguage::Text_description_Over},
    {"Text_label_get_three_reward", &ApplicationLanguage::Text_label_get_three_reward},
    {"Text_label_TapToPlay", &ApplicationLanguage::Text_label_TapToPlay},
    {"Text_label_ExtraChallenge", &ApplicationLanguage::Text_label_ExtraChallenge},
    {"Text_label_mission", &ApplicationLanguage::Text_label_mission},
    {"Text_label_daily_mission", &ApplicationLanguage::Text_label_daily_mission},
    {"Text_label_claim", &ApplicationLanguage::Text_label_claim},
    {"Text_description_mission_unlock", &ApplicationLanguage::Text_description_mission_unlock},
    {"Text_label_mission_done", &ApplicationLanguage::Text_label_mission_done},
    {"Text_description_no_more_runway", &ApplicationLanguage::Text_description_no_more_runway},
    {"Text_label_hangar", &ApplicationLanguage::Text_label_hangar},
    {"Text_label_merge_to_level", &ApplicationLanguage::Text_label_merge_to_level},
    {"Text_label_level_up", &ApplicationLanguage::Text_label_level_up},
    {"Text_description_level_up_cells", &ApplicationLanguage::Text_description_level_up_cells},
    {"Text_description_level_up_slots", &ApplicationLanguage::Text_description_level_up_slots},
}};

namespace {

// Before the first LoadLanguage the fields are empty.
const bool registered = [] {
    // Registered once, while the program's statics are initialised. The callback empties the
    // strings but leaves the table alone, so the next LoadLanguage can fill the same fields again.
    StaticReset::Register([] {
        for (const auto& f : ApplicationLanguage::TextFields) f.field->clear();
    });
    return true;
}();

// Collects the keys for the completeness check. The views point at the string literals of the
// table, so they stay valid after the array is returned by value.
std::array<std::string_view, ApplicationLanguage::TextFields.size()> FieldKeys() {
    std::array<std::string_view, ApplicationLanguage::TextFields.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = ApplicationLanguage::TextFields[i].key;
    return keys;
}

}  // namespace

// The checks run from coarse to fine: reading the tables, then the presence of English, then the
// keys. The first problem ends the function and is returned as its text, so a result never lists
// more than one.
std::string ApplicationLanguage::LoadLanguageTables(const Resources& resources) {
    (void)registered;
    Localization& package = Localization::Instance();
    if (std::string error = package.LoadAvailableLanguages(resources); !error.empty()) return error;
    // Every other choice falls back to English: without its table the game would run with none.
    const std::string english(LanguageEnums::GetLanguageKey(LanguageEnums::LanguageId::English));
    // Names the full path of the expected English file, so that the message tells where the table
    // has to be.
    if (!package.IsSupported(english))
        return (std::filesystem::path(resources.PathOf("i18n")) / (english + ".json")).string() +
               ": the English language table is missing or cannot be read";
    // The same table drives both this check and the copying in LoadLanguage, so a row added there
    // is checked without further work.
    auto keys = FieldKeys();
    return package.FindMissingKey(keys);
}

// Prepares the package, subscribes and then chooses a language, in that order: the subscription
// must exist before the package's ChangeLanguage runs, or the notification of the first choice
// would miss this object and the fields would not be filled.
void ApplicationLanguage::Awake() {
    Singleton::Awake();
    share_instance = &Localization::Instance();
    // Tables already read at start-up are not read again. When reading fails here the error is
    // only logged, and the search below still tries whatever languages the package supports.
    if (!share_instance->IsLoaded()) {
        std::string error = LoadLanguageTables(Engine::Current().GetServices().resources);
        if (!error.empty()) Log::Error("[ApplicationLanguage] " + error);
    }
    // The package outlives scenes: a notification after this object is gone finds the handle empty.
    subscription_ = share_instance->Subscribe([self = MakeRef(this)](Localization&) {
        if (ApplicationLanguage* language = self.Get()) language->OnChangeLanguage();
    });

    // The saved code, else the device's language, else English.
    const std::string saved = PlayerData::DefaultLanguage;
    // The candidates are tried in order and the first with a table wins. With a saved "de" that
    // has no table and a device set to "fr" that has one, the warning names both, "fr" goes into
    // PlayerData and the package switches to it. The list holds copies, so overwriting
    // PlayerData::DefaultLanguage inside the loop does not disturb it.
    for (const std::string& code : {saved, LanguageEnums::GetLanguageDevice(),
                                     std::string(LanguageEnums::GetLanguageKey(LanguageEnums::LanguageId::English))}) {
        if (!share_instance->IsSupported(code)) continue;
        if (code != saved) {
            Log::Warning("[ApplicationLanguage] the language " + Log::Quote(saved) + " of " + PlayerData::KeyDefaultLanguage +
                         " has no table; using \"" + code + "\"");
            // Replaces the choice in memory; SaveDefaultLanguage is not called here, unlike in
            // ChangeLanguage.
            PlayerData::DefaultLanguage = code;
        }
        share_instance->ChangeLanguage(code);
        return;
    }
    // Reached only when none of the three codes has a table; no language is then selected and the
    // saved code stays as it was.
    Log::Error("[ApplicationLanguage] no language table to start with");
}

// Gives the subscription back before the singleton is torn down. An id of 0 stands for no
// subscription, and share_instance is null if Awake never ran, so both are tested.
void ApplicationLanguage::OnDestroy() {
    if (share_instance && subscription_) share_instance->Unsubscribe(subscription_);
    subscription_ = 0;
    Singleton::OnDestroy();
}

// Runs on the package's notification, whoever caused the change, so the fields also follow a
// switch made directly on the package.
void ApplicationLanguage::OnChangeLanguage() { LoadLanguage(); }

// Turns the id into its language code and leaves the checking and saving to the overload below.
void ApplicationLanguage::ChangeLanguage(LanguageEnums::LanguageId id) {
    ChangeLanguage(std::string(LanguageEnums::GetLanguageKey(id)));
}

// Switches the package first and saves only on success, so a refused code leaves both the current
// language and the save data untouched.
void ApplicationLanguage::ChangeLanguage(const std::string& language_Code) {
    // A code without a table is refused by the package (with a log line) and not saved.
    if (!Localization::Instance().ChangeLanguage(language_Code)) return;
    PlayerData::DefaultLanguage = language_Code;
    PlayerData::SaveDefaultLanguage();
}

// Copies all the texts before posting the event, because listeners read the fields while handling
// it; posting earlier would show them the previous language. Without a prior Awake it falls back
// to the package's own instance.
void ApplicationLanguage::LoadLanguage() {
    const Localization& package = share_instance ? *share_instance : Localization::Instance();
    for (const auto& f : TextFields) *f.field = package.GetText(f.key);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLanguage);
}

// This and the list below ask the package directly, so they do not depend on Awake having set
// share_instance.
int ApplicationLanguage::GetSizeLanguage() const { return Localization::Instance().GetSizeLanguage(); }

const std::vector<SupportedLanguage>& ApplicationLanguage::GetSupportLanguage() const {
    return Localization::Instance().GetSupportLanguages();
}

}  // namespace pelorin
