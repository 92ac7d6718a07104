/*
 * Looks up label texts in an XML table and writes them into labels. The first lookup loads the
 * table: the size is checked, the text read and parsed, and the section of the system language
 * copied into one static dictionary that later lookups share. The setters fetch a value from it
 * and either assign it as it is or, for Arabic, pass it through shaping first. Failures are logged
 * or answered with false or an empty optional.
 */
#include "localization/config_file_mgr.h"

#include <pugixml.hpp>

#include <filesystem>

#include "platform/engine.h"
#include "platform/localization/arabic_shaping.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/ui/text.h"

namespace pelorin {

namespace {
// Every text below the element, in document order, with the markup removed.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    // Recurses into child elements, so text holding "Hi " followed by a bold element holding "you"
    // gives "Hi you". Other kinds of node, such as comments, add nothing.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            AppendInnerText(c, out);
    }
}

std::string InnerText(const pugi::xml_node& node) {
    std::string out;
    AppendInnerText(node, out);
    return out;
}
}  // namespace

// The table is created on first use, which also registers its clearing, once, with StaticReset.
// After a reset the dictionary is empty, so the next GetContentByKey loads it again.
std::unordered_map<std::string, std::string>& ConfigFileMgr::dictionary() {
    static std::unordered_map<std::string, std::string> table;
    static const bool reset = (StaticReset::Register([] { table.clear(); }), true);
    (void)reset;
    return table;
}

// Every system language other than Arabic and Japanese uses the English section.
std::string ConfigFileMgr::GetSysLanguage() {
    std::string system = Engine::Current().GetServices().application->SystemLanguage();
    if (system == "Arabic") return "Arabic";
    if (system == "Japanese") return "Japanese";
    return "English";
}

// Asks for the file's size before reading, so an oversized file is turned away without being
// brought into memory.
bool ConfigFileMgr::LoadLocalizeXML() {
    const Resources& resources = Engine::Current().GetServices().resources;
    std::error_code ec;
    auto size = std::filesystem::file_size(resources.PathOf(ResourcePath), ec);
    if (ec) {
        Log::Error(std::string("[ConfigFileMgr] cannot read ") + ResourcePath + ": " + ec.message());
        return false;
    }
    // The limit is 1 << 20, or 1048576 bytes; a file of exactly that size passes.
    if (size > MaximumFileBytes) {
        Log::Error(std::string("[ConfigFileMgr] ") + ResourcePath + " is " + std::to_string(size) +
                   " bytes, more than the " + std::to_string(MaximumFileBytes) + " a text table may have");
        return false;
    }
    std::optional<std::string> text = resources.ReadText(ResourcePath);
    if (!text) {
        Log::Error(std::string("[ConfigFileMgr] cannot read ") + ResourcePath);
        return false;
    }
    return LoadLocalizeXMLText(*text, ResourcePath);
}

bool ConfigFileMgr::LoadLocalizeXMLText(const std::string& xml, const std::string& source) {
    // Checked again because callers can hand in a text directly, without the file check.
    if (xml.size() > MaximumFileBytes) {
        Log::Error("[ConfigFileMgr] " + source + " is larger than a text table may be");
        return false;
    }
    pugi::xml_document doc;
    // Without the document-type option no entity of a DTD is ever read or expanded.
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result) {
        Log::Error("[ConfigFileMgr] " + source + " is not valid XML at byte " + std::to_string(result.offset) + ": " +
                   result.description());
        return false;
    }
    // The parse_doctype option keeps the declaration as a node, which is what lets this loop find
    // and refuse it; by default pugixml would skip it silently.
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_doctype) {
            Log::Error("[ConfigFileMgr] " + source + " declares a document type; text tables may not");
            return false;
        }
    const std::string section = GetSysLanguage();
    pugi::xml_node node = doc.child("language").child(section.c_str());
    if (!node) {
        Log::Error("[ConfigFileMgr] " + source + " has no section language/" + section);
        return false;
    }
    auto& table = dictionary();
    for (pugi::xml_node entry : node.children()) {
        if (entry.type() != pugi::node_element) continue;
        std::string key = entry.name();
        // The dictionary is not cleared before a load, so a key left from an earlier load counts
        // as present too and keeps its value.
        if (table.count(key)) {
            Log::Error("[ConfigFileMgr] " + source + ": the key " + key + " appears twice in " + section +
                       "; the first value is kept");
            continue;
        }
        table.emplace(std::move(key), InnerText(entry));
    }
    return true;
}

// An empty dictionary triggers a load, so after a failed one each further lookup tries again and
// logs again. A key that is absent from a filled dictionary gives an empty optional without a
// reload.
std::optional<std::string> ConfigFileMgr::GetContentByKey(const std::string& key) {
    if (dictionary().empty()) LoadLocalizeXML();
    auto it = dictionary().find(key);
    if (it == dictionary().end()) return std::nullopt;
    return it->second;
}

bool ConfigFileMgr::SetUIText(Text* text, const std::string& key) {
    std::optional<std::string> value = GetContentByKey(key);
    if (!text || !value) return false;
    text->text = *value;
    return true;
}

bool ConfigFileMgr::SetArabicUIText(Text* text, const std::string& key, int WithLineWrapping) {
    std::optional<std::string> value = GetContentByKey(key);
    if (!text || !value) return false;
    SetUGUIText(text, *value, WithLineWrapping);
    return true;
}

// Outside an Arabic system the content goes in unchanged and WithLineWrapping has no effect. On an
// Arabic one, 0 selects Arabic-Indic digits and any other value Latin digits.
void ConfigFileMgr::SetUGUIText(Text* text, const std::string& content, int WithLineWrapping) {
    if (!text) return;
    if (GetSysLanguage() != "Arabic") {
        text->text = content;
        return;
    }
    // The backend breaks lines to the label's width when it draws; only the digit style differs.
    text->text = ArabicShaping::Shape(content, WithLineWrapping == 0 ? ArabicShaping::ArabicIndic : ArabicShaping::Latin);
}

}  // namespace pelorin
