/*
 * Checks which language the game starts in and what a change does to the texts, the saved choice
 * and the listeners. A saved code with a table wins, then the device's language, then English.
 * LanguageScene prepares the device and the store, loads PlayerData and only then builds the bus
 * and the ApplicationLanguage manager, whose start makes the choice and posts one refresh.
 * Expected texts are read from the shipped tables, so a new translation doesn't break these tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>

#include "core/action_event_dispatcher.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/localization/localization.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;
using Id = LanguageEnums::LanguageId;

// A missing file, broken JSON or an unknown key throws here and fails the test, so a gap in the
// data can't pass for an empty text.
std::string TableText(const std::string& code, const std::string& key) {
    std::ifstream in(std::string(PELORIN_DATA_DIR) + "/i18n/" + code + ".json");
    return nlohmann::json::parse(in).at(key).get<std::string>();
}

// A main scene with the bus and the language manager, after the save data was loaded.
struct LanguageScene {
    explicit LanguageScene(const std::string& device, std::optional<std::string> saved = std::nullopt) {
        world.App().language = device;
        // Both the device language and the saved code have to be in place before PlayerData::Load.
        // With nothing saved the key is left out altogether, which is not the same as an empty
        // code.
        if (saved) world.Prefs().SetString("PlayerLanguage", *saved);
        PlayerData::Load();
        world.GetEngine().Build([&] {
            bus = &SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher>();
            // The bus is created and listened to before the manager, so the refresh posted at
            // start-up is counted as well. The callback keeps this, so a scene must stay where it
            // was built.
            bus->RegisterEvent(ActionEnums::ActionID::RefreshLanguage, EventCallback([this](const std::any&) {
                ++refreshes;
            }));
            language = &SceneObject::Create("ApplicationLanguage")->AddComponent<ApplicationLanguage>();
        });
    }
    TestWorld world;
    ActionEventDispatcher* bus = nullptr;
    ApplicationLanguage* language = nullptr;
    int refreshes = 0;
};

TEST(LanguageChoice, SavedCodeElseDeviceElseEnglish) {
    struct Case {
        const char* device;
        std::optional<std::string> saved;
        const char* expected;
    };
    // Spanish has no table and falls back to English. A saved "fr" beats a German device, while
    // "xx" and "FR" match no table and leave the choice to the device.
    const Case cases[] = {
        {"Spanish", std::nullopt, "en"},
        {"ChineseTraditional", std::nullopt, "zh-CHS"},
        {"Russian", std::nullopt, "ru"},
        {"German", std::string("fr"), "fr"},
        {"German", std::string("xx"), "de"},   // a code without a table: the device's language
        {"Spanish", std::string("FR"), "en"},  // codes are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.saved.value_or("<nothing saved>"));
        LanguageScene scene(c.device, c.saved);
        EXPECT_EQ(Localization::Instance().CurrentLanguage(), c.expected);
        EXPECT_EQ(PlayerData::DefaultLanguage, c.expected);
        EXPECT_EQ(ApplicationLanguage::Text_label_shop, TableText(c.expected, "Text_label_shop"));
        EXPECT_EQ(ApplicationLanguage::Text_label_ExtraChallenge, TableText(c.expected, "Text_label_ExtraChallenge"));
        EXPECT_EQ(scene.refreshes, 1);
        // True only for a saved code that was passed over, here "xx" and "FR"; the log must speak
        // up in those cases and stay quiet in the others.
        bool mended = c.saved && *c.saved != c.expected;
        EXPECT_EQ(scene.world.Logs().ContainsSubstring("of PlayerLanguage has no table"), mended);
        // The start-up choice itself writes nothing.
        EXPECT_EQ(scene.world.Prefs().GetString("PlayerLanguage", "<none>"), c.saved.value_or("<none>"));
    }
}

TEST(LanguageChoice, ChangingSavesAtOnceAndWinsOverTheDeviceNextTime) {
    // Lives outside the block so that the code survives the end of the first world and can be
    // handed to the second as its saved choice.
    std::string saved;
    {
        LanguageScene scene("English");
        scene.language->ChangeLanguage(Id::Japanese);
        EXPECT_EQ(scene.refreshes, 2);  // start-up, then the change: one post each
        EXPECT_EQ(ApplicationLanguage::Text_label_settings, TableText("ja", "Text_label_settings"));
        EXPECT_EQ(PlayerData::DefaultLanguage, "ja");
        saved = scene.world.Prefs().GetString("PlayerLanguage", "<none>");
        EXPECT_EQ(saved, "ja");

        // The same change by code instead of identifier; it too saves and posts one refresh.
        scene.language->ChangeLanguage(std::string("de"));
        EXPECT_EQ(scene.refreshes, 3);
        EXPECT_EQ(scene.world.Prefs().GetString("PlayerLanguage", "<none>"), "de");
        saved = "de";
    }
    // The device now says French, so German can only come from the saved code.
    LanguageScene next("French", saved);
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "de");
    EXPECT_EQ(ApplicationLanguage::Text_label_music, TableText("de", "Text_label_music"));
}

TEST(LanguageChoice, ACodeWithoutATableChangesNothing) {
    LanguageScene scene("French");
    scene.language->ChangeLanguage(std::string("es"));
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "fr");
    EXPECT_EQ(PlayerData::DefaultLanguage, "fr");
    EXPECT_FALSE(scene.world.Prefs().HasKey("PlayerLanguage"));
    // The one refresh is from start-up. A refused change posts nothing, saves nothing and leaves
    // its trace only in the log.
    EXPECT_EQ(scene.refreshes, 1);
    EXPECT_TRUE(scene.world.Logs().ContainsSubstring("no table for the language \"es\""));
}

TEST(LanguageChoice, ADestroyedManagerHearsNoMoreChanges) {
    LanguageScene scene("English");
    Destroy(&scene.language->GetObject());
    scene.world.Step();
    // A marker that any update of the texts would overwrite.
    ApplicationLanguage::Text_label_shop = "stale";
    // Goes straight to the package, past the manager. The change itself succeeds, but with the
    // manager gone nobody copies the new texts or posts a refresh.
    ASSERT_TRUE(Localization::Instance().ChangeLanguage("fr"));
    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "stale");
    EXPECT_EQ(scene.refreshes, 1);
}

TEST(LanguageEnums, CodesAndIdentifiers) {
    // Walks the identifiers 0 to 5 by number, so a new language needs a higher bound here to be
    // covered.
    for (int i = 0; i < 6; ++i) {
        auto id = static_cast<Id>(i);
        EXPECT_EQ(LanguageEnums::GetLanguageId(LanguageEnums::GetLanguageKey(id)), id);
    }
    EXPECT_EQ(LanguageEnums::GetLanguageKey(Id::Chinese), "zh-CHS");
    // Codes that match nothing, even by letter case alone, come back as English. An English result
    // therefore doesn't prove that the code was known.
    EXPECT_EQ(LanguageEnums::GetLanguageId("zh-chs"), Id::English);
    EXPECT_EQ(LanguageEnums::GetLanguageId("es"), Id::English);
    EXPECT_EQ(LanguageEnums::GetLanguageId(""), Id::English);
}

}  // namespace
}  // namespace pelorin
