// The message box drawn as the headless screenshots are, in every language with each of its
// messages: the box takes the size of its text, with room on every side, and the text is drawn
// at its own size (it fits the box without being shrunk). PELORIN_KEEP_SHOTS keeps the pictures
// of each language's longest message.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/desktop_host.h"
#include "game/game_world.h"
#include "hud/message_manager.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(MessageBoxRender, TheBoxFitsEachMessageWithRoomInEveryLanguage) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::TempDir dir{"pelorin-messages"};
    const std::vector<const std::string*> messages = {
        &ApplicationLanguage::Text_description_no_more_park, &ApplicationLanguage::Text_description_no_more_diamonds,
        &ApplicationLanguage::Text_description_no_more_ads, &ApplicationLanguage::Text_description_wheel_lucky_times,
        &ApplicationLanguage::Text_description_no_more_runway};
    for (const char* language : {"zh-CHS", "en", "fr", "de", "ru", "ja"}) {
        GameWorld game;
        HostOptions offscreen;
        offscreen.window = false;
        offscreen.dataDir = PELORIN_DATA_DIR;
        auto host = std::make_unique<DesktopHost>(game.World().GetEngine(), offscreen);
        ASSERT_TRUE(host->Ok()) << host->Error();
        ASSERT_TRUE(game.Boot());
        PlayerData::DefaultLanguage = language;
        game.OpenMainScene();
        ASSERT_EQ(PlayerData::DefaultLanguage, language);
        MessageManager& box = *MessageManager::Instance.Get();
        const UIMessageManager& ui = *box._UiMessageManager.Get();
        const Text& label = *ui._MessageText.Get();
        Engine& engine = game.World().GetEngine();

        float longest = 0;
        for (const std::string* message : messages) {
            ASSERT_FALSE(message->empty());
            box.ShowMessage(*message);
            game.World().Step(20);  // popped in
            const Rect outer = ui._TransformBonusHud->GetComponent<RectTransform>()->ScreenRect();
            const Rect inner = label.GetObject().GetComponent<RectTransform>()->ScreenRect();
            const std::string what = std::string(language) + ": " + *message;
            // The box picture's shadow and rim take about 28 points: the text keeps clear of them
            // on every side, and the box stays on the screen.
            EXPECT_GE(inner.x - outer.x, 40) << what;
            EXPECT_GE(outer.x + outer.width - (inner.x + inner.width), 40) << what;
            EXPECT_GE(inner.y - outer.y, 30) << what;
            EXPECT_GE(outer.y + outer.height - (inner.y + inner.height), 30) << what;
            EXPECT_GE(outer.x, 0) << what;
            EXPECT_LE(outer.x + outer.width, 720) << what;
            // The text as the backend draws it, broken at the room it has, fits that room.
            const Vector2 drawn = TextMeasure::Measure(engine, *message, label.font, label.fontSize, inner.width);
            EXPECT_LE(drawn.x, inner.width) << what;
            EXPECT_LE(drawn.y, inner.height) << what;
            auto shoot = [&](const std::string& name) {
                host->DrawNow();
                std::string error;
                EXPECT_TRUE(host->SaveScreenshot((dir / (name + "_" + language + ".png")).string(), error)) << error;
            };
            if (drawn.x * drawn.y > longest) {
                longest = drawn.x * drawn.y;
                shoot("message");
            }
            if (message == &ApplicationLanguage::Text_description_no_more_runway) shoot("runway_full");
            game.World().StepSeconds(2.5);  // gone again
            EXPECT_FALSE(box._IsEnableMessage);
        }
    }
    if (HasFailure() || std::getenv("PELORIN_KEEP_SHOTS")) dir.Keep();
}

}  // namespace
}  // namespace pelorin
