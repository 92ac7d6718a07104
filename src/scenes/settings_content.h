#pragma once
// The settings panel and the language panel of the main scene, closed at start.
namespace pelorin {

class LanguageIcon;

struct SettingsContent {
    static constexpr const char* TwitterFanpage = "https://twitter.com/pelorin_game";
    static constexpr const char* FacebookFanpage = "https://www.facebook.com/pelorin.game";

    static void Build(const LanguageIcon* flags);

private:
    static void BuildSettings(const LanguageIcon* flags);
    static void BuildLanguage(const LanguageIcon* flags);
};

}  // namespace pelorin
