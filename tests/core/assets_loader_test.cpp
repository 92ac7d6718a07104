/*
 * Writes small JSON files to a temporary folder, loads them through GameData and checks either the
 * values read or the message returned. Probe gives the loader a table with each kind of field, and
 * DataDir holds the folder together with the Resources that points at it. A test registers its
 * tables with Add, calls Load, where an empty string means success, and then asks Get for the
 * result. Load keeps what it has read, so calling it again after a failure carries on from there,
 * which the last test relies on.
 */
#include "core/records/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/currency_enums.h"
#include "core/records/color_data.h"
#include "core/records/currency_image.h"
#include "core/records/game_catalogue.h"
#include "core/records/data_asset_error.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// A table with one field of every kind the loader reads, nested rows included.
struct Probe {
    struct Row {
        std::string Name;
        int Level = 0;
        float Speed = 0;
        Vector3 Offset;
        Color Tint;
        CurrencyEnums::CurrencyId Currency{};
        std::vector<int> Pieces;
    };
    std::vector<Row> rows;

    // Add<Probe> is given no reader and uses this function, whereas ColorData is registered with
    // an explicit one.
    static Probe FromAsset(const AssetNode& root) {
        Probe p;
        for (const AssetNode& e : root.Array("_Rows")) {
            // The values fill Row by position, so their order must match the members. They are
            // also evaluated from left to right, so in a row with several bad fields the first one
            // is reported.
            Row r{e.Text("Name"), e.Int("Level"), e.Float("Speed"), e.Vector("Offset"), e.Colour("Tint"),
                  e.Enum<CurrencyEnums::CurrencyId>("Currency", GameCatalogue::CurrencyIdNames), {}};
            // Nested rows go through the same Array call, which is how a message gets a path such
            // as _Rows[1] ("Beta") > Pieces[1].
            for (const AssetNode& part : e.Array("Pieces")) r.Pieces.push_back(part.Int("Value"));
            p.rows.push_back(std::move(r));
        }
        return p;
    }
};

// A data directory of small files in the system's temp folder, removed afterwards.
class DataDir {
public:
    // The members are all built before this body runs, so root_ is ready although it is declared
    // last.
    DataDir() {
        fs::create_directories(root_ / "assets");
        resources.SetDataDir(root_.String());
    }
    // Replaces a file that exists already. The temporary stream closes at the end of the
    // statement, so a Load that follows sees the whole text.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
    void Remove(const std::string& file) { fs::remove(root_ / file); }

    Resources resources;

private:
    testing::TempDir root_{"pelorin-assets"};
};

const char* kGoodRow =
    R"({"Name": "Alpha", "Level": 5, "Speed": 1.5, "Offset": [1, 2, 3], "Tint": [1, 0.5, 0],)"
    R"( "Currency": "Coca", "Pieces": [{"Value": 7}, {"Value": 8}]})";

// The good row comes first, so the row under test is _Rows[1]. That shows that messages count
// entries from 0 and that a good entry before a bad one does not hide it.
std::string ProbeFile(const std::string& secondRow) {
    return std::string("{\"_note\": \"extra fields are ignored\", \"_Rows\": [\n  ") + kGoodRow + ",\n  " +
           secondRow + "\n]}\n";
}

TEST(AssetsLoaderTest, ReadsEveryKindOfFieldInFileOrder) {
    DataDir dir;
    // Beta takes the other accepted form of each field: a whole number for Speed, a fourth channel
    // in Tint, a number for Currency and an empty list of Pieces.
    dir.Write("assets/probe.json",
              ProbeFile(R"({"Name": "Beta", "Level": 2, "Speed": 3, "Offset": [0, 0, -1], "Tint": [0, 0, 1, 0.25],)"
                        R"( "Currency": 2, "Pieces": []})"));
    GameData data;
    data.Add<Probe>("assets/probe.json");
    ASSERT_EQ(data.Load(dir.resources), "");
    const Probe* p = data.Get<Probe>("assets/probe.json");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->rows.size(), 2u);
    const auto& a = p->rows[0];
    EXPECT_EQ(a.Name, "Alpha");
    EXPECT_EQ(a.Level, 5);  // the file's order is kept, not sorted by level
    EXPECT_FLOAT_EQ(a.Speed, 1.5f);
    EXPECT_EQ(a.Offset, Vector3(1, 2, 3));
    EXPECT_EQ(a.Tint, Color(1, 0.5f, 0, 1));  // three channels: opaque
    EXPECT_EQ(a.Currency, CurrencyEnums::CurrencyId::Coca);
    EXPECT_EQ(a.Pieces, (std::vector<int>{7, 8}));
    const auto& b = p->rows[1];
    EXPECT_EQ(b.Level, 2);
    EXPECT_FLOAT_EQ(b.Speed, 3.0f);  // a whole number is a valid float
    EXPECT_EQ(b.Tint, Color(0, 0, 1, 0.25f));
    // The names count from 0 in the order Diamonds, Coca, Cash, so 2 is Cash.
    EXPECT_EQ(b.Currency, CurrencyEnums::CurrencyId::Cash);  // by number too
    EXPECT_TRUE(b.Pieces.empty());
}

struct ErrorCase {
    const char* what;
    // An empty optional leaves the file out, which is a different case from a file with no text in
    // it.
    std::optional<std::string> text;  // none: no file at all
    std::vector<const char*> fragments;
};

TEST(AssetsLoaderTest, BadFilesGiveAMessageNamingFileEntryAndProblem) {
    const char* beta = R"({"Name": "Beta", "Level": 2, "Speed": 3, "Offset": [0, 0, 0], "Tint": [1, 1, 1], "Currency": "Cash", "Pieces": []})";
    // Changes the first occurrence of a piece of the good row. The piece must match beta to the
    // letter, spaces included: if it is not found, replace throws std::out_of_range.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string row = beta;
        row.replace(row.find(from), from.size(), to);
        return ProbeFile(row);
    };
    // The place in the malformed case counts from 1: in the second line, two spaces, the brace,
    // "Level", the colon, a space, 1 and the first comma fill columns 1 to 14, so the stray comma
    // is column 15. Changing the spacing of that text changes the expected message.
    const std::vector<ErrorCase> cases = {
        {"missing file", std::nullopt, {"the file is missing"}},
        {"malformed JSON", "{\"_Rows\": [\n  {\"Level\": 1,, }\n]}", {"malformed JSON at line 2, column 15"}},
        {"top level not an object", "[1, 2]", {"top level", "expected an object"}},
        {"number beyond a double", "{\"_Rows\": [3E333]}", {"unreadable JSON: number overflow parsing '3E333'"}},
        {"table field not an array", "{\"_Rows\": {}}", {"top level, field \"_Rows\"", "expected an array"}},
        {"text for a number", with("\"Level\": 2", "\"Level\": \"two\""),
         {"_Rows[1] (\"Beta\"), field \"Level\"", "expected a whole number, found the text \"two\""}},
        {"fraction for a whole number", with("\"Level\": 2", "\"Level\": 2.5"), {"field \"Level\"", "whole number, found 2.5"}},
        {"number beyond 32 bits", with("\"Level\": 2", "\"Level\": 3000000000"), {"field \"Level\"", "does not fit in 32 bits"}},
        {"missing field", with("\"Speed\": 3, ", ""), {"_Rows[1] (\"Beta\"), field \"Speed\"", "missing"}},
        {"unknown enumeration name", with("\"Cash\"", "\"Gold\""),
         {"field \"Currency\"", "unknown value \"Gold\"", "Diamonds, Coca, Cash, Ads, Lock"}},
        {"colour channel out of range", with("[1, 1, 1]", "[2, 1, 1]"), {"field \"Tint\"", "outside 0 to 1"}},
        {"short vector", with("[0, 0, 0]", "[0, 0]"), {"field \"Offset\"", "three numbers"}},
        {"nested entry", with("\"Pieces\": []", "\"Pieces\": [{\"Value\": 1}, {\"Value\": null}]"),
         {"_Rows[1] (\"Beta\") > Pieces[1], field \"Value\"", "found null"}},
        {"entry not an object", with(beta, "17"), {"_Rows[1]", "expected an object, found 17"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir dir;
        if (c.text) dir.Write("assets/probe.json", *c.text);
        GameData data;
        data.Add<Probe>("assets/probe.json");
        std::string message = data.Load(dir.resources);
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the file's name.
        EXPECT_EQ(message.rfind("data asset \"assets/probe.json\"", 0), 0u) << message;
        for (const char* f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
        // A table that failed is not handed out, not even with the rows read before the bad one.
        EXPECT_EQ(data.Get<Probe>("assets/probe.json"), nullptr);
    }
}

TEST(AssetsLoaderTest, LoadStopsAtTheFirstBadFileAndReadsEachFileOnce) {
    DataDir dir;
    const std::string colours = R"({"_ColorProperties": [{"Level": 1, "Color": [1, 0, 0, 1]}]})";
    dir.Write("assets/a.json", colours);
    dir.Write("assets/b.json", "{");
    dir.Write("assets/c.json", colours);
    GameData data;
    // Files are read in the order they are added, so the broken b.json stands between one that
    // loads and one that is not reached.
    for (const char* f : {"assets/a.json", "assets/b.json", "assets/c.json"})
        data.Add<ColorData>(f, &GameCatalogue::ReadColorData);

    std::string message = data.Load(dir.resources);
    EXPECT_NE(message.find("assets/b.json"), std::string::npos) << message;
    EXPECT_NE(data.Get<ColorData>("assets/a.json"), nullptr);
    EXPECT_EQ(data.Get<ColorData>("assets/c.json"), nullptr);  // never reached
    EXPECT_FALSE(data.IsLoaded());

    dir.Write("assets/b.json", colours);
    // With the file gone, the second Load can succeed only if it keeps the table from the first.
    dir.Remove("assets/a.json");  // already read: not needed again
    EXPECT_EQ(data.Load(dir.resources), "");
    EXPECT_TRUE(data.IsLoaded());
    ASSERT_NE(data.Get<ColorData>("assets/c.json"), nullptr);
    EXPECT_EQ(data.Get<ColorData>("assets/c.json")->GetColor(1), Color(1, 0, 0, 1));
    // A table is found by path and type together, so the right path with the wrong type gives
    // null, just like an unknown path.
    EXPECT_EQ(data.Get<CurrencyImage>("assets/c.json"), nullptr);  // another type
    EXPECT_EQ(data.Get<ColorData>("assets/none.json"), nullptr);
}

}  // namespace
}  // namespace pelorin
