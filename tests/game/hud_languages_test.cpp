// The HUD's and the settings panel's captions read in the player's language, in every language
// the game offers: each key they ask for has a text in every table, the labels show that text
// after a change of language, and no HUD label reads the XML table (it has only three device
// languages and ignores the player's choice).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "localization/application_language.h"
#include "localization/i18n.h"
#include "localization/language_label.h"
#include "platform/localization/localization.h"
#include "shell/panel_directory.h"

namespace pelorin {
namespace {

using testing::GameWorld;

bool UnderHud(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetObject().GetComponent<UIGameManager>()) return true;
    return false;
}

TEST(HudLanguages, EveryCaptionFollowsEveryOfferedLanguage) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    ASSERT_TRUE(PanelDirectory::Open("settings"));  // its labels start when it first shows
    game.World().Step();
    Engine& engine = game.World().GetEngine();

    std::set<std::string> hudKeys;
    int hudLabels = 0;
    for (const auto& object : engine.Objects()) {
        if (object->IsDestroyed()) continue;
        if (const auto* label = object->GetComponent<LanguageLabel>()) {
            EXPECT_NE(LanguageLabel::Field(label->key), nullptr) << label->key;
            if (UnderHud(*object)) {
                hudKeys.insert(label->key);
                ++hudLabels;
            }
        }
        EXPECT_FALSE(UnderHud(*object) && object->GetComponent<i18n>())
            << object->Name() << " takes its text from the XML table";
    }
    EXPECT_EQ(hudLabels, 4) << "the four bottom-row captions";
    // The HUD's own texts from the language tables.
    hudKeys.insert({"Text_label_Challenge", "Text_description_earning_each_sec"});

    const Localization& package = Localization::Instance();
    ASSERT_EQ(package.GetSupportLanguages().size(), 6u);
    ApplicationLanguage& language = *ApplicationLanguage::Instance.Get();
    for (const auto& offered : package.GetSupportLanguages()) {
        SCOPED_TRACE(offered.code);
        language.ChangeLanguage(offered.code);
        game.World().Step();
        ASSERT_EQ(package.CurrentLanguage(), offered.code);
        // A key the table lacks reads as itself.
        for (const std::string& key : hudKeys) {
            const std::string text = package.GetText(key);
            EXPECT_TRUE(!text.empty() && text != key) << key;
        }
        for (const auto& object : engine.Objects()) {
            const auto* label = object->GetComponent<LanguageLabel>();
            if (label && !object->IsDestroyed()) {
                EXPECT_EQ(label->label->text, package.GetText(label->key)) << object->Name();
            }
        }
        EXPECT_EQ(game.Hud()._Text_Challenge->text, package.GetText("Text_label_Challenge"));
    }
    EXPECT_FALSE(game.World().Logs().ContainsSubstring("[LanguageLabel]"));
}

}  // namespace
}  // namespace pelorin
