/*
 * Holds the language tables behind one shared object and answers text lookups from the current
 * one. Loading fills local tables first and swaps them in only after each file has passed, so a
 * failed load leaves the earlier tables and language in use. Loading selects no language by
 * itself: until ChangeLanguage succeeds, GetText answers with the key.
 */
#include "platform/localization/localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {

std::unique_ptr<Localization>& Slot() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

// Registers the reset during static initialization, so no caller has to set it up.
const bool registered = [] {
    StaticReset::Register([] { Localization::ResetInstance(); });
    return true;
}();

}  // namespace

Localization& Localization::Instance() {
    (void)registered;
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Localization>();
    return *slot;
}

// Destroys the manager with its tables and subscribers. References from an earlier Instance() call
// dangle afterwards, and the next call starts empty.
void Localization::ResetInstance() { Slot().reset(); }

std::string Localization::LoadAvailableLanguages(const Resources& resources, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path dir = resources.PathOf(folder);
    std::error_code ec;
    std::vector<fs::path> files;
    // A failure to open or advance sets ec and ends the loop, so the check below reports it.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) return "cannot read the language tables in " + dir.string() + ": " + ec.message();
    if (files.empty()) return "no language table (*.json) in " + dir.string();
    // Directory order is unspecified; sorting makes the language order repeatable, such as ar.json
    // before en.json.
    std::sort(files.begin(), files.end());

    std::vector<SupportedLanguage> languages;
    std::vector<Table> tables;
    for (const fs::path& file : files) {
        auto text = resources.ReadText((fs::path(folder) / file.filename()).string());
        if (!text) return file.string() + ": cannot be read";
        // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) return file.string() + ": not valid JSON";
        if (!json.is_object()) return file.string() + ": not a JSON object of key-to-text entries";
        Table table;
        for (auto& [key, value] : json.items()) {
            if (!value.is_string()) return file.string() + ": the entry \"" + key + "\" is not a text";
            table.emplace(key, value.get<std::string>());
        }
        languages.push_back({file.stem().string()});
        tables.push_back(std::move(table));
    }
    languages_ = std::move(languages);
    tables_ = std::move(tables);
    // The current language survives a reload when its table is still there.
    currentTable_ = FindTable(current_);
    // currentTable_ pointed into the old vector, hence the fresh lookup above. If the language is
    // gone, its code is cleared too, so both members agree that none is selected.
    if (!currentTable_) current_.clear();
    return {};
}

std::string Localization::FindMissingKey(std::span<const std::string_view> keys) const {
    // Goes table by table, so gaps in the first language are reported before those of later ones.
    // With no tables loaded the answer is empty.
    for (std::size_t i = 0; i < languages_.size(); ++i)
        for (std::string_view key : keys)
            if (tables_[i].find(key) == tables_[i].end())
                return "the language table \"" + languages_[i].code + "\" has no text for the key \"" +
                       std::string(key) + "\"";
    return {};
}

const Localization::Table* Localization::FindTable(std::string_view code) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].code == code) return &tables_[i];
    return nullptr;
}

bool Localization::IsSupported(std::string_view code) const { return FindTable(code) != nullptr; }

bool Localization::ChangeLanguage(const std::string& code) {
    const Table* table = FindTable(code);
    if (!table) {
        Log::Warning("[Localization] no table for the language " + Log::Quote(code) + "; the language stays " +
                     Log::Quote(current_));
        return false;
    }
    // The new state is set before the handlers run, so GetText already answers in the new language
    // inside them.
    current_ = code;
    currentTable_ = table;
    auto subscribers = subscribers_;  // a handler may subscribe or unsubscribe
    // Since this walks a copy, a handler removed during the round still runs once more, and one
    // added waits for the next change.
    for (auto& [token, handler] : subscribers) handler(*this);
    return true;
}

std::string Localization::GetText(std::string_view key) const {
    if (currentTable_) {
        auto it = currentTable_->find(key);
        if (it != currentTable_->end()) return it->second;
    }
    return std::string(key);
}

int Localization::Subscribe(ChangeHandler handler) {
    // Tokens count up and are not reused after Unsubscribe, so an old token cannot remove a newer
    // handler.
    int token = nextToken_++;
    subscribers_.emplace_back(token, std::move(handler));
    return token;
}

void Localization::Unsubscribe(int token) {
    std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
}

}  // namespace pelorin
