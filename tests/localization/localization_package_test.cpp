/*
 * Tests the language tables below the game's own texts: loading a directory of JSON files, the
 * errors for broken ones, and the notices sent when the language changes. TableDir writes small
 * tables into a temporary directory, built from the same key list the game reads. Loading reports
 * by string: empty means success, anything else names the problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "localization/application_language.h"
#include "platform/localization/localization.h"
#include "platform/resources.h"
#include "testkit/temp_dir.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// A data directory of its own, with the language tables a test writes.
struct TableDir {
    TableDir() {
        // The directory has to exist before Write is called, because an ofstream that can't open
        // its file drops the text without an error.
        fs::create_directories(root / "i18n");
        resources.SetDataDir(root.String());
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the next line reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root / "i18n" / file) << text; }
    // A table with every key the game reads, each text "<code>:<key>", without `skip`.
    std::string FullTable(const std::string& code, const std::string& skip = "") {
        std::string json = "{";
        // Takes the keys from the game's own field list, so a new text is included without a
        // change here. Codes and keys go in unescaped and must hold no quotes or backslashes.
        for (const auto& f : ApplicationLanguage::TextFields) {
            if (f.key == skip) continue;
            // A length above 1 means an entry already follows the opening brace. Testing the
            // length instead of the loop position keeps the commas right even when the first key
            // is skipped.
            if (json.size() > 1) json += ",";
            // Appended piece by piece: GCC 12 warns falsely about the chained operator+ here.
            json.append("\"").append(f.key).append("\":\"").append(code).append(":").append(f.key).append("\"");
        }
        return json + "}";
    }
    testing::TempDir root{"pelorin-i18n"};
    Resources resources;
};

TEST(LocalizationPackage, TheShippedTablesHaveEveryKey) {
    testing::TestWorld world;
    Resources shipped;
    shipped.SetDataDir(PELORIN_DATA_DIR);
    EXPECT_EQ(ApplicationLanguage::LoadLanguageTables(shipped), "");
    std::vector<std::string> codes;
    for (const auto& l : Localization::Instance().GetSupportLanguages()) codes.push_back(l.code);
    // The comparison includes the order, so the languages must come back sorted by code, whatever
    // order the directory lists its files in.
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "en", "fr", "ja", "ru", "zh-CHS"}));
    EXPECT_EQ(Localization::Instance().GetSizeLanguage(), 6);
}

TEST(LocalizationPackage, StartUpErrorsNameTheProblem) {
    struct Case {
        const char* name;
        const char* file;
        const char* broken;  // null: the full table without the key Text_label_shop
        const char* message;
    };
    const Case cases[] = {
        {.name = "missing key", .file = "fr.json", .broken = nullptr,
         .message = "the language table \"fr\" has no text for the key \"Text_label_shop\""},
        {.name = "not JSON", .file = "fr.json", .broken = "{\"Text_label_shop\": ",
         .message = "fr.json: not valid JSON"},
        {.name = "not an object", .file = "fr.json", .broken = "[\"Shop\"]",
         .message = "fr.json: not a JSON object"},
        {.name = "not a text", .file = "fr.json", .broken = "{\"Text_label_shop\": 3}",
         .message = "fr.json: the entry \"Text_label_shop\" is not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld world;
        TableDir dir;
        // The English table is complete in each case, so the error can only come from the French
        // one.
        dir.Write("en.json", dir.FullTable("en"));
        dir.Write(c.file, c.broken ? c.broken : dir.FullTable("fr", "Text_label_shop"));
        std::string error = ApplicationLanguage::LoadLanguageTables(dir.resources);
        // Looks for the message as a part of the error, which leaves room for other words around
        // it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    testing::TestWorld world;
    // Its i18n folder exists but holds no file, which must be an error and not an empty list of
    // languages.
    TableDir empty;
    EXPECT_NE(ApplicationLanguage::LoadLanguageTables(empty.resources).find("no language table"), std::string::npos);
}

TEST(LocalizationPackage, ChangingNotifiesEverySubscriberWithThePackage) {
    testing::TestWorld world;
    TableDir dir;
    dir.Write("en.json", dir.FullTable("en"));
    dir.Write("fr.json", dir.FullTable("fr"));
    Localization& package = Localization::Instance();
    ASSERT_EQ(package.LoadAvailableLanguages(dir.resources), "");

    std::vector<std::string> heard;
    // Reads a text during the notice itself: getting the French one shows that the package has
    // switched before it calls its subscribers.
    int a = package.Subscribe([&](Localization& l) { heard.push_back("a:" + l.GetText("Text_label_shop")); });
    package.Subscribe([&](Localization& l) { heard.push_back("b:" + l.CurrentLanguage()); });
    ASSERT_TRUE(package.ChangeLanguage("fr"));
    // The list also fixes the order of the calls: first subscribed, first told.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:fr:Text_label_shop", "b:fr"}));

    package.Unsubscribe(a);
    heard.clear();
    // No German table was written, so the change is refused and the remaining subscriber hears
    // nothing.
    EXPECT_FALSE(package.ChangeLanguage("de"));
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(package.ChangeLanguage("en"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b:en"}));
    // An unknown key comes back as its own text, so a missing entry shows up on screen as the key
    // and not as a blank.
    EXPECT_EQ(package.GetText("no_such_key"), "no_such_key");
}

}  // namespace
}  // namespace pelorin
