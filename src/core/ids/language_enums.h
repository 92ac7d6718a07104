#pragma once
// The six languages of the game and the codes their tables and the save data go by.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace pelorin {

class LanguageEnums {
public:
    enum class LanguageId : std::int32_t {
        Chinese = 0,
        English = 1,
        French = 2,
        German = 3,
        Russian = 4,
        Japanese = 5,
    };

    // Indexed by the identifier's value.
    static constexpr std::array<std::string_view, 6> LanguageKey{"zh-CHS", "en", "fr", "de", "ru", "ja"};

    // An identifier outside the table answers English's code rather than reading past it.
    static constexpr std::string_view GetLanguageKey(LanguageId id) {
        auto i = static_cast<std::int32_t>(id);
        return i >= 0 && i < static_cast<std::int32_t>(LanguageKey.size()) ? LanguageKey[i] : LanguageKey[1];
    }

    // Exact, case-sensitive match; English for a code outside the six.
    static constexpr LanguageId GetLanguageId(std::string_view language_code) {
        for (std::size_t i = 0; i < LanguageKey.size(); ++i)
            if (LanguageKey[i] == language_code) return static_cast<LanguageId>(i);
        return LanguageId::English;
    }

    // The code of a system language name as the device reports it ("French", "ChineseTraditional").
    static constexpr std::string_view GetLanguageCode(std::string_view systemLanguage) {
        if (systemLanguage == "French") return "fr";
        if (systemLanguage == "German") return "de";
        if (systemLanguage == "Japanese") return "ja";
        if (systemLanguage == "Russian") return "ru";
        if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" ||
            systemLanguage == "ChineseTraditional")
            return "zh-CHS";
        return "en";
    }

    // The code for the device's language; English for any language the game has no table for.
    static std::string GetLanguageDevice() {
        return std::string(GetLanguageCode(Engine::Current().GetServices().application->SystemLanguage()));
    }
};

}  // namespace pelorin
