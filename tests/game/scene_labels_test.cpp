// Every label the scenes tag for the XML text table has a text in each of its three sections, and
// a device in each of those languages shows them without a missing-content line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_world.h"
#include "localization/config_file_mgr.h"
#include "localization/i18n.h"
#include "platform/localization/arabic_shaping.h"
#include "platform/ui/text.h"
#include "shell/panel_directory.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(SceneLabels, EveryTaggedLabelHasATextInEverySection) {
    for (const char* device : {"English", "Japanese", "Arabic"}) {
        SCOPED_TRACE(device);
        GameWorld game;
        game.World().App().language = device;
        ASSERT_TRUE(game.Boot());
        game.OpenMainScene();
        // A label on a closed panel is filled when the panel first shows.
        ASSERT_TRUE(PanelDirectory::Open("settings"));
        game.World().Step();
        std::set<std::string> tags;
        for (const auto& object : game.World().GetEngine().Objects())
            if (const i18n* label = object->GetComponent<i18n>()) {
                tags.insert(label->m_tag);
                ASSERT_NE(label->m_text.Get(), nullptr) << label->m_tag;
                std::string text = ConfigFileMgr::GetContentByKey(label->m_tag).value_or("?");
                if (std::string(device) == "Arabic") text = ArabicShaping::Shape(text, ArabicShaping::ArabicIndic);
                EXPECT_EQ(label->m_text->text, text);
            }
        // The loading panel and the settings panel's fan-page buttons.
        EXPECT_GE(tags.size(), 4u);
        for (const std::string& tag : tags) EXPECT_TRUE(ConfigFileMgr::GetContentByKey(tag)) << tag;
        EXPECT_FALSE(game.World().Logs().ContainsSubstring("content missing"));
        EXPECT_FALSE(game.World().Logs().ContainsSubstring("[ConfigFileMgr]"));
    }
}

}  // namespace
}  // namespace pelorin
