// The real hangar: reached from the challenge's end panel, its choice flies in the next run; a
// model not owned stays in the hangar; free flight opens from it with the propeller and smoke on.
#include <gtest/gtest.h>

#include "challenge/edge_plane_control.h"
#include "challenge/game_manage.h"
#include "challenge/game_manage_main.h"
#include "challenge/gateling_gun.h"
#include "game/game_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/challenge_scene.h"
#include "scenes/free_flight_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/hangar_scene.h"

namespace pelorin {
namespace {

using testing::GameWorld;

class HangarFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Boot()); }
    pelorin::Engine& Engine() { return game_.World().GetEngine(); }
    void Press(const char* name) {
        SceneObject* button = Engine().FindByName(name);
        ASSERT_NE(button, nullptr) << name;
        game_.World().PressScreen(button->GetComponent<RectTransform>()->ScreenRect().Center());
        game_.World().Step();
        game_.World().ReleaseScreen();
        game_.World().Step(2);
    }
    gameManage_main* Hangar() { return Engine().FindObjectOfType<gameManage_main>(); }

    GameWorld game_;
};

TEST_F(HangarFlowTest, EndPanelToHangarAndItsChoiceFliesTheNextRun) {
    game_.World().Prefs().SetInt("AmmountCar", 3);  // the board has unlocked plane levels 1 to 3
    game_.World().Prefs().SetInt(gameManage::KeyPlaneNum, 1);
    Engine().Scenes().LoadScene(GameScenes::SceneChallenge);
    game_.World().Step();
    Engine().FindObjectOfType<gameManage>()->gameOver(false);
    game_.World().Step();
    Press(ChallengeScene::HangarButton);
    ASSERT_NE(Hangar(), nullptr);
    EXPECT_EQ(Hangar()->plane.size(), 40u);
    EXPECT_EQ(Hangar()->nameText->text, "Trainer");

    // The fourth model is not owned: BUY, and pressing it stays here.
    for (int i = 0; i < 3; ++i) Press(HangarScene::NextButton);
    EXPECT_EQ(Hangar()->btnPlayText->text, "BUY");
    EXPECT_EQ(Hangar()->levelText->text, "Level 4");
    Press(HangarScene::PlayButton);
    ASSERT_NE(Hangar(), nullptr);

    // A model with a rotary gun fires it on show.
    Hangar()->planeNum = 32;
    Hangar()->createPlane();
    game_.World().Step(3);
    GatelingGun* gun = Hangar()->planeTemp->GetComponentInChildren<GatelingGun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->gunFiring);
    EXPECT_GE(gun->Flashes(), 1);
    Hangar()->planeNum = 3;
    Hangar()->createPlane();

    Press(HangarScene::PreviousButton);
    EXPECT_EQ(Hangar()->btnPlayText->text, "START");
    Press(HangarScene::PlayButton);
    EXPECT_EQ(Hangar(), nullptr);
    gameManage* run = Engine().FindObjectOfType<gameManage>();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->PlaneLevel(), 3);
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyPlaneNum, 0), 3);
}

TEST_F(HangarFlowTest, FreeFlightRunsThePropellerWithSmokeThatSSwitchesOff) {
    Engine().Scenes().LoadScene(HangarScene::Name);
    game_.World().Step(2);
    Press(HangarScene::FlyButton);
    EdgePlaneControl* edge = Engine().FindObjectOfType<EdgePlaneControl>();
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->propOn->ActiveSelf());
    EXPECT_FALSE(edge->propOff->ActiveSelf());
    EXPECT_TRUE(edge->smoke->ActiveSelf());
    Input& input = Engine().GetInput();
    input.SetKey(Key::S, true);
    game_.World().Step();
    input.SetKey(Key::S, false);
    game_.World().Step();
    EXPECT_FALSE(edge->smoke->ActiveSelf());
    EXPECT_FALSE(edge->smokeIsOn);
    Press(FreeFlightScene::BackButton);
    EXPECT_NE(Hangar(), nullptr);
}

}  // namespace
}  // namespace pelorin
