// The XML text table of the scene labels: the section the device's language picks, the Arabic
// digits, the label font, the colour table, and damaged tables that must never stop the game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "localization/config_file_mgr.h"
#include "localization/i18n.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "testkit/temp_dir.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TempDir;
using testing::TestWorld;

// Each section holds the same two keys, title and level. The English level wraps its 7 in a nested
// element while the others are plain text, so "Level 7" comes out only if text is gathered from
// child elements too. French and Spanish have no section.
const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<language>
  <English><title>Shop</title><level>Level <b>7</b></level></English>
  <Japanese><title>ショップ</title><level>レベル 7</level></Japanese>
  <Arabic><title>المتجر</title><level>المستوى 7</level></Arabic>
</language>)";

// A world whose data directory holds `xml` as the table (no file at all when null).
struct TableWorld {
    // The language and data directory are set before a label exists, because the table is read
    // when a label asks for it: a test may pass null, write the file later and still have its
    // first label see it.
    explicit TableWorld(const std::string& device, const char* xml = kTable) {
        world.App().language = device;
        world.GetEngine().GetServices().resources.SetDataDir(dir.String());
        if (xml) Write(xml);
    }
    void Write(const std::string& xml) {
        // An output stream does not create directories, so the folder has to exist first.
        std::filesystem::create_directories(dir / "Config");
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the whole file is on disk before a label reads it.
        std::ofstream(dir / ConfigFileMgr::ResourcePath, std::ios::binary) << xml;
    }
    // A label tagged with `tag` that reads `before` until the table fills it.
    Text& Label(const std::string& tag, const std::string& before = "as built") {
        Text* text = nullptr;
        world.GetEngine().Build([&] {
            SceneObject* o = SceneObject::Create("Label");
            text = &o->AddComponent<Text>();
            text->text = before;
            // The tag is set after the component is added, and callers read the text without
            // stepping the world. The label is therefore filled after this line but before Build
            // returns.
            o->AddComponent<i18n>().m_tag = tag;
        });
        // The component belongs to the world, so the reference is good only while this TableWorld
        // lives.
        return *text;
    }
    // Declared before the world and so destroyed after it: the directory outlives the engine that
    // reads from it.
    TempDir dir;
    TestWorld world;
};

TEST(XmlTextTable, TheDeviceLanguagePicksTheSection) {
    struct Case {
        const char* device;
        const char* title;
        const char* level;
    };
    // French and Spanish expect the English words because the table has no section for them.
    const Case cases[] = {
        {"English", "Shop", "Level 7"},  // markup inside an entry is dropped, its text kept
        {"French", "Shop", "Level 7"},
        {"Spanish", "Shop", "Level 7"},
        {"Japanese", "ショップ", "レベル 7"},
        {"Arabic", "المتجر", "المستوى \u0667"},  // Arabic-Indic digits, the words in logical order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        TableWorld t(c.device);
        EXPECT_EQ(t.Label("title").text, c.title);
        EXPECT_EQ(t.Label("level").text, c.level);
        // An unknown key gives no value at all rather than an empty string, so a caller can tell a
        // missing entry from a blank one.
        EXPECT_EQ(ConfigFileMgr::GetContentByKey("nothing"), std::nullopt);
    }
}

TEST(XmlTextTable, LabelsOnDevicesNotInEnglishTakeTheTableFont) {
    for (const char* device : {"English", "French", "Arabic"}) {
        SCOPED_TRACE(device);
        TableWorld t(device);
        Text& label = t.Label("title");
        // French shows English words, yet takes arabicfont: the font follows the device language,
        // not the section the text came from.
        EXPECT_EQ(label.font, std::string(device) == "English" ? "default" : "arabicfont");
        Text& untagged = t.Label("");
        EXPECT_EQ(untagged.text, "as built");
    }
}

TEST(XmlTextTable, ArabicShapingWritesDigitsAndNeverReorders) {
    TableWorld t("Arabic");
    Text label;
    // With 0 as the last argument, 10 becomes U+0661 U+0660, one digit for one digit in the order
    // written.
    ConfigFileMgr::SetUGUIText(&label, "لفل 10", 0);
    EXPECT_EQ(label.text, "لفل \u0661\u0660");
    ConfigFileMgr::SetUGUIText(&label, "لفل 10", 1);  // wrapped labels keep Latin digits
    EXPECT_EQ(label.text, "لفل 10");
    TableWorld english("English");
    // The last argument is 0 again, yet the digits stay Latin, so that argument alone does not
    // cause the conversion.
    ConfigFileMgr::SetUGUIText(&label, "Level 10", 0);
    EXPECT_EQ(label.text, "Level 10");
}

TEST(XmlTextTable, ColourTable) {
    const auto& colours = i18n::GetColorDic();
    EXPECT_EQ(colours.size(), 17u);
    struct Case {
        ColorType type;
        int r, g, b;
    };
    for (Case c : {Case{ColorType::COLOR_WHITE, 255, 255, 255}, Case{ColorType::COLOR_ONDINE, 114, 222, 50},
                   Case{ColorType::COLOR_PURPLE, 117, 1, 189}, Case{ColorType::COLOR_CITY_MONSTER_1, 185, 193, 216}}) {
        Color got = colours.at(c.type);
        EXPECT_FLOAT_EQ(got.r, c.r / 255.0f);
        EXPECT_FLOAT_EQ(got.g, c.g / 255.0f);
        EXPECT_FLOAT_EQ(got.b, c.b / 255.0f);
        EXPECT_EQ(got.a, 1.0f);
    }
    // Two names may share one colour; an edit to one of these entries has to be made to both.
    EXPECT_EQ(colours.at(ColorType::COLOR_DARK_YELLOW), colours.at(ColorType::COLOR_CROCI));
    Color orange = i18n::GetColor(255, 128, 0);
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    // 128 / 255 is about 0.50196, hence a tolerance instead of an exact match with 0.502.
    EXPECT_NEAR(orange.g, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
}

TEST(XmlTextTable, DamagedTablesLeaveTheLabelsAsTheyAreAndSayWhatFailed) {
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    // A wrong root and a missing section give the same message, since both fail to find the path
    // language/English. The entity case is refused for its document type declaration alone. The
    // large case has exactly the permitted number of spaces, so its tags push it over the limit.
    const Case cases[] = {
        {"not XML", "<language><English><title>Shop</English>", "is not valid XML"},
        {"another root", "<texts><English><title>Shop</title></English></texts>", "has no section language/English"},
        {"no section for the device", "<language><Japanese><title>x</title></Japanese></language>",
         "has no section language/English"},
        {"an external entity",
         "<!DOCTYPE language [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>"
         "<language><English><title>&secret;</title></English></language>",
         "declares a document type"},
        {"too large", "<language><English>" + std::string(ConfigFileMgr::MaximumFileBytes, ' ') + "</English></language>",
         "more than the"},
        {"empty file", "", "is not valid XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableWorld t("English", nullptr);
        t.Write(c.xml);
        Text& label = t.Label("title");
        EXPECT_EQ(label.text, "as built");
        EXPECT_TRUE(t.world.Logs().ContainsSubstring(c.logged));
        EXPECT_TRUE(t.world.Logs().ContainsSubstring("content missing title"));
        // Nothing was kept, so the next label tries the file again.
        t.world.Logs().Clear();
        // The log is empty at this point, so the message found next can only come from a second
        // read of the file.
        t.Label("title");
        EXPECT_TRUE(t.world.Logs().ContainsSubstring(c.logged));
    }
    // A missing file is reported as unreadable, unlike the empty file above, which is read and
    // then rejected as XML.
    TableWorld missing("English", nullptr);
    EXPECT_EQ(missing.Label("title").text, "as built");
    EXPECT_TRUE(missing.world.Logs().ContainsSubstring("cannot read Config/LocalizeXML.xml"));
}

TEST(XmlTextTable, ADuplicateKeyKeepsTheFirstValueAndTheRestStillLoads) {
    TableWorld t("English",
                 "<language><English><title>First</title><title>Second</title><level>Level</level></English></language>");
    EXPECT_EQ(t.Label("title").text, "First");
    // The repeated title does not end the reading of the section: the entry after it is still
    // there.
    EXPECT_EQ(t.Label("level").text, "Level");
    EXPECT_TRUE(t.world.Logs().ContainsSubstring("the key title appears twice in English; the first value is kept"));
    // A key the section lacks leaves the label's text and says which.
    EXPECT_EQ(t.Label("missing", "kept").text, "kept");
    EXPECT_TRUE(t.world.Logs().ContainsSubstring("content missing missing"));
}

}  // namespace
}  // namespace pelorin
