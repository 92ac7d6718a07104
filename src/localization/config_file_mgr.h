#pragma once
// The XML text table of the labels placed in scenes ("Config/LocalizeXML"): one section per
// system language (English, Japanese, Arabic), one element per key. The section follows the
// device's language, not the player's choice. A damaged or missing table never stops the game:
// a log line says what failed and the labels keep the texts they have.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace pelorin {

class Text;

class ConfigFileMgr {
public:
    static constexpr const char* ResourcePath = "Config/LocalizeXML.xml";
    static constexpr std::size_t MaximumFileBytes = 1 << 20;

    static std::unordered_map<std::string, std::string>& dictionary();

    // Fills the dictionary from the section of the system language; answers whether it did.
    static bool LoadLocalizeXML();
    // The same from a document's text (for tests and tools). `source` names it in log lines.
    static bool LoadLocalizeXMLText(const std::string& xml, const std::string& source);
    // "Arabic", "Japanese" or "English".
    static std::string GetSysLanguage();
    // The value of `key`, loading the table first while the dictionary is empty.
    static std::optional<std::string> GetContentByKey(const std::string& key);

    // Each answers false (the label left as it is) when the key has no value or there is no label.
    static bool SetUIText(Text* text, const std::string& key);
    static bool SetArabicUIText(Text* text, const std::string& key, int WithLineWrapping);
    static void SetUGUIText(Text* text, const std::string& content, int WithLineWrapping);
};

}  // namespace pelorin
