#include <gtest/gtest.h>

#include <string>

#include "shell/application_manager.h"
#include "testkit/unit_text_scene.h"

namespace pelorin {
namespace {

using TextScene = testing::UnitTextScene;

TEST(ApplicationManagerText, AppendFromUnitForms) {
    TextScene s;
    ApplicationManager& m = *s.manager;
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {m.AppendFromUnit(1234, 0), "1234"},
        {m.AppendFromUnit(-5, 1), "-5K"},
        {m.AppendFromUnit(0, 0), "0"},
        {m.AppendFromUnit(2.5f, 0), "2"},  // halves to the even neighbour
        {m.AppendFromUnit(3.5f, 2), "4M"},
        {m.AppendFromUnit(-2.5f, 0), "-2"},
        {m.AppendFromUnit(12.3456, 2, true), "12.346M"},
        {m.AppendFromUnit(12.3456, 2, false), "12M"},
        {m.AppendFromUnit(999.5, 0, true), "1000"},  // unit 0 never shows decimals
        {m.AppendFromUnit(998.5, 0, false), "998"},
        {m.AppendFromUnit(0.5, 1, false), "0K"},
        {m.AppendFromUnit(5.0, 1, true), "5.000K"},
        {m.AppendFromUnit(0.0625, 1, true), "0.063K"},  // "f3" takes an exact half away from zero
        {m.AppendFromUnit(7.0, 9, true), "7.000T"},     // past the table: its last suffix
        {m.AppendFromUnit(7, -1), "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(ApplicationManagerText, CoinTextIsRebuiltOnlyWhenItCanHaveChanged) {
    TextScene s;
    ApplicationManager& m = *s.manager;
    struct Step {
        double value;
        int unit;
        const char* text;
    };
    const Step steps[] = {
        {0, 0, "0"},               // the initial cache
        {0.0004, 0, "0"},
        {12.3454, 2, "12.345M"},
        {12.3458, 2, "12.345M"},  // within 0.001 of the cached value: the old text stays
        {12.3466, 2, "12.347M"},
        {12.3466, 3, "12.347B"},  // a new unit always rebuilds
        {1.0, 1, "1.000K"},
        {1.001, 1, "1.000K"},  // closer than the single-precision 0.001
        {1.0011, 1, "1.001K"},
    };
    for (const Step& st : steps) EXPECT_EQ(m.GetPlayerCoinsText(st.value, st.unit), st.text) << st.value;
    EXPECT_EQ(m._CoinsUpdate, 1.0011);
    EXPECT_EQ(m._CoinsUnit, 1);
}

TEST(ApplicationManagerText, CocaTextKeepsItsRoundingWhileTheWholePartStays) {
    TextScene s;
    ApplicationManager& m = *s.manager;
    struct Step {
        double value;
        int unit;
        const char* text;
    };
    const Step steps[] = {
        {0.7, 0, "0"},  // whole part 0, as the initial cache
        {5.4, 0, "5"},
        {5.6, 0, "5"},  // rebuilding would give 6
        {6.2, 0, "6"},
        {6.2, 1, "6K"},
        {6.5, 1, "6K"},
        {7.5, 1, "8K"},
    };
    for (const Step& st : steps) EXPECT_EQ(m.GetPlayerCocaText(st.value, st.unit), st.text) << st.value;
}

}  // namespace
}  // namespace pelorin
