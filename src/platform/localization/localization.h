#pragma once
// The localization package: one key-to-text table per language, read from "<code>.json" files
// (flat JSON objects) in a folder of the data files, the current language, and a notification
// to its subscribers whenever the language is changed.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelorin {

class Resources;

struct SupportedLanguage {
    std::string code;  // the table's file name without ".json"
};

class Localization {
public:
    using ChangeHandler = std::function<void(Localization&)>;

    // The manager object, made on first use (forgotten by StaticReset).
    static Localization& Instance();

    // Reads every table of `folder` (relative to the data directory), in the order of their codes.
    // Answers an error naming the file and the problem, or the empty text when all went well;
    // on error nothing is kept. Loading again replaces the tables.
    std::string LoadAvailableLanguages(const Resources& resources, const std::string& folder = "i18n");
    bool IsLoaded() const { return !languages_.empty(); }

    // The first of `keys` missing from some table, as an error naming the language and the key;
    // the empty text when every table has every key.
    std::string FindMissingKey(std::span<const std::string_view> keys) const;

    // Switches to the table of `code` and then notifies every subscriber. A code without a table
    // changes nothing, notifies nobody and answers false.
    bool ChangeLanguage(const std::string& code);
    bool IsSupported(std::string_view code) const;
    const std::string& CurrentLanguage() const { return current_; }

    // The text of `key` in the current language; the key itself when it has no text there.
    std::string GetText(std::string_view key) const;

    int GetSizeLanguage() const { return static_cast<int>(languages_.size()); }
    const std::vector<SupportedLanguage>& GetSupportLanguages() const { return languages_; }

    // Returns a token for Unsubscribe. Subscribers run in subscription order.
    int Subscribe(ChangeHandler handler);
    void Unsubscribe(int token);

    static void ResetInstance();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    const Table* FindTable(std::string_view code) const;

    std::vector<SupportedLanguage> languages_;
    std::vector<Table> tables_;  // parallel to languages_
    std::string current_;
    const Table* currentTable_ = nullptr;
    std::vector<std::pair<int, ChangeHandler>> subscribers_;
    int nextToken_ = 1;
};

}  // namespace pelorin
