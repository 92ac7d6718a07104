// The HUD's top row on the real main scene: the bar, the challenge button, the board's coin
// counter (pill and icon), the trash, the settings button and the multiplier badges never cover
// one another, on a plain screen and on a phone whose top edge is unsafe (all of them move down
// together). The screen is always 720 x 1280 logical pixels (the window letterboxes it), so these
// rectangles hold at every window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hud_content.h"

namespace pelorin {
namespace {

using testing::GameWorld;

Rect Union(Rect a, Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(Rect r) {
    return std::to_string(r.x) + ".." + std::to_string(r.x + r.width) + " x " + std::to_string(r.y) + ".." +
           std::to_string(r.y + r.height);
}

// A world sprite's rectangle on the screen.
Rect SpriteRect(Engine& engine, const std::string& name) {
    const SceneObject* object = engine.FindByName(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    const auto* sprite = object->GetComponent<SpriteRenderer>();
    Vector3 centre = object->GetTransform().Position(), scale = object->GetTransform().LossyScale();
    Vector3 half{sprite->size.x * scale.x * 0.5f, sprite->size.y * scale.y * 0.5f, 0};
    const Camera& camera = *Camera::Main();
    Vector3 a = camera.WorldToScreenPoint(centre - half), b = camera.WorldToScreenPoint(centre + half);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect ElementRect(Engine& engine, const std::string& name) {
    const SceneObject* object = engine.FindByName(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
}

TEST(HudLayout, TopRowPiecesNeverCoverEachOther) {
    for (float unsafeTop : {0.0f, 90.0f}) {
        SCOPED_TRACE("unsafe top " + std::to_string(unsafeTop));
        GameWorld game;
        ASSERT_TRUE(game.Boot());
        Engine& engine = game.World().GetEngine();
        Screen& screen = engine.GetServices().screen;
        screen.safeArea = {0, 0, static_cast<float>(screen.width), screen.height - unsafeTop};
        game.OpenMainScene();
        game.World().Step();
        ASSERT_TRUE(game.Hud().ChallengeBtn->ActiveInHierarchy());

        const std::vector<std::pair<std::string, Rect>> pieces{
            {"top bar", ElementRect(engine, "TopBar")},
            {"challenge button", ElementRect(engine, HudContent::ChallengeButton)},
            {"coin counter", Union(SpriteRect(engine, "CoinCounter"), SpriteRect(engine, "CoinIcon"))},
            {"trash", SpriteRect(engine, "Trash")},
            {"settings button", ElementRect(engine, "Settings")},
            {"multiplier badge", ElementRect(engine, "EquipmentIcon")},
        };
        const Rect screenRect{0, 0, 720, 1280};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto& [name, r] = pieces[i];
            EXPECT_TRUE(r.width > 0 && r.height > 0) << name;
            EXPECT_TRUE(screenRect.Contains({r.x, r.y}) && screenRect.Contains({r.x + r.width, r.y + r.height}))
                << name << " at " << Describe(r);
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(Overlap(r, pieces[j].second))
                    << name << " " << Describe(r) << " covers " << pieces[j].first << " " << Describe(pieces[j].second);
        }
    }
}

}  // namespace
}  // namespace pelorin
