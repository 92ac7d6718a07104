// The mission panel on the real main scene: its rows, reward cells and claim buttons, the count
// on the HUD's missions button, and own-plane missions counting the board.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "core/entry/mission_manager_extension.h"
#include "localization/application_language.h"
#include "localization/text_format.h"
#include "missions/mission_badge.h"
#include "missions/mission_manager.h"
#include "missions/ui_mission_manager.h"
#include "persistence/player_data.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/pool_register.h"
#include "platform/ui/rect_transform.h"
#include "shell/application_manager.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using MissionId = MissionEnums::MissionId;
using RewardId = RewardEnums::RewardId;
using List = MissionList;

// Runs the mission panel inside a booted main scene and reads what its rows, the HUD badge and the
// player's balance show. A test either swaps the mission data or calls a row directly, or it sends
// events, presses and drags through the world as a player would. The rows take their texts and
// rewards from the mission manager when the panel is enabled, so data changes come before
// EnableHud. The badge and the own-plane counts are read after a world step.
MissionData Mission(MissionId id, std::vector<MissionData::MissionProperty> stages) {
    MissionData m;
    m._MissionId = id;
    m._MissionProperties = std::move(stages);
    return m;
}

class MissionPanelTest : public ::testing::Test {
protected:
    // The instances are fetched once the main scene is open. A fatal failure here keeps the test
    // body from running, so the tests use both pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        game.OpenMainScene();
        missions = MissionManager::Instance.Get();
        panel = UIMissionManager::Instance.Get();
        ASSERT_TRUE(missions && panel);
    }
    // Any list other than Daily selects the normal rows. An index out of range throws from at()
    // instead of reading past the rows.
    MissionItems& Row(List list, int i) {
        auto& rows = list == List::Daily ? panel->_DailyMissionItems : panel->_NormalMissionItems;
        return *rows.at(i).Get();
    }
    static bool Shown(const SceneObject& o) { return o.ActiveInHierarchy(); }
    // Presses the middle of the object's screen rectangle, so a claim goes through the input path
    // and the button's interactable state counts. The object needs a RectTransform.
    void Click(const SceneObject& object) {
        Vector2 at = object.GetComponent<RectTransform>()->ScreenRect().Center();
        game.World().PressScreen(at);
        game.World().ReleaseScreen();
    }

    GameWorld game;
    MissionManager* missions = nullptr;
    UIMissionManager* panel = nullptr;
};

TEST_F(MissionPanelTest, RowsShowStageZeroAndHideWhatIsMissing) {
    ASSERT_EQ(panel->_DailyMissionItems.size(), 3u) << "one row per shipped daily mission";
    missions->DailyQuest = {
        Mission(MissionId::Merge, {{0, 1, 25, 0, {{RewardId::Diamonds, 5}, {RewardId::SpeedUp, 150}, {RewardId::Box, 1}}}}),
        Mission(MissionId::Merge, {{1, 1, 3, 0, {{RewardId::Diamonds, 1}}}}),  // no stage 0
        Mission(MissionId::OwnItem, {{0, 1, 5, 12, {{RewardId::Diamonds, 1500}}}}),
    };
    // One fresh state per replaced mission puts each at stage 0 with no progress. The second
    // mission has only a stage 1, so its row has nothing to show and hides.
    missions->_DailyStates.assign(3, {});
    panel->EnableHud();
    EXPECT_TRUE(Shown(Row(List::Daily, 0).GetObject()));
    EXPECT_FALSE(Shown(Row(List::Daily, 1).GetObject()));
    EXPECT_TRUE(Shown(Row(List::Daily, 2).GetObject()));
    EXPECT_EQ(Row(List::Daily, 0)._ValueMission->text, "0/25");
    EXPECT_EQ(Row(List::Daily, 0)._ProcessMission->fillAmount, 0.0f);
    EXPECT_EQ(Row(List::Daily, 2)._DescriptionMission->text,
              TextFormat::Format(ApplicationLanguage::Text_description_mission_own_item, {"5", "12"}));
    EXPECT_EQ(Row(List::Daily, 2)._MissionRewards[0]->_RewardValue->text, "1500") << "a plain whole number";

    // Two rewards now: the third cell, left from the wider stage, stays hidden; a kind without
    // an icon shows no picture.
    missions->DailyQuest[0] = Mission(MissionId::Merge, {{0, 1, 25, 0, {{RewardId::Diamonds, 5}, {RewardId::SpeedUp, 150}}}});
    // Works on a copy, so dropping the SpeedUp icon leaves the original icon table as it was.
    RewardIcon icons = *ApplicationManager::Instance->_RewardIcon;
    std::erase_if(icons._RewardIconProperties, [](const auto& p) { return p.Id == RewardId::SpeedUp; });
    ApplicationManager::Instance->_RewardIcon = &icons;
    // Closing and reopening makes the row read the narrower stage and the changed icon table.
    panel->DisableHud();
    panel->EnableHud();
    auto& cells = Row(List::Daily, 0)._MissionRewards;
    // Cells are not removed when a stage has fewer rewards: three remain from the first opening,
    // and the spare one is only hidden.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->_RewardValue->text, "5");
    EXPECT_EQ(cells[0]->_RewardIcon->sprite, ApplicationManager::Instance->GetIconReward(RewardId::Diamonds));
    EXPECT_TRUE(Shown(cells[0]->GetObject()));
    EXPECT_EQ(cells[1]->_RewardValue->text, "150");
    EXPECT_TRUE(Shown(cells[1]->GetObject()));
    // Only the picture is hidden; the cell itself still shows its 150.
    EXPECT_FALSE(Shown(cells[1]->_RewardIcon->GetObject()));
    EXPECT_FALSE(Shown(cells[2]->GetObject()));
    panel->DisableHud();
}

TEST_F(MissionPanelTest, ADryRewardPoolShowsTheCellsItHas) {
    // The reward-cell pool gives nothing more: a stage with more rewards than cells shows what fits.
    PoolExtension::RemovePoolKeyExtension(PoolEnums::PoolId::Reward_Layout);
    PoolExtension::RemoverPoolExtension(game.World().GetEngine().FindObjectOfType<PoolRegister>());
    MissionItems& row = Row(List::Normal, 0);
    // Counted before SetReward, because with the pool gone this is the most the row can show.
    std::size_t cells = row._MissionRewards.size();
    // Six rewards worth 1 to 6, so each value tells its position. With three cells, for example,
    // the row would read 1, 2, 3 and drop the rest.
    MissionData::MissionProperty wide{0, 1, 4, 0, {}};
    for (int k = 0; k < 6; ++k) wide._MissionReward.push_back({RewardId::Diamonds, k + 1});
    row.SetReward(wide);
    EXPECT_EQ(row._MissionRewards.size(), cells);
    for (std::size_t k = 0; k < cells; ++k) EXPECT_EQ(row._MissionRewards[k]->_RewardValue->text, std::to_string(k + 1));
}

TEST_F(MissionPanelTest, ATargetOfNothingFillsNothing) {
    MissionItems& row = Row(List::Normal, 0);
    // A plain division of 0 by 0 would give NaN as the fill amount; the row must give an empty bar
    // instead.
    row.SetProcess(0, 0);
    EXPECT_EQ(row._ProcessMission->fillAmount, 0.0f);
    EXPECT_EQ(row._ValueMission->text, "0/0");
    row.SetProcess(3, 4);
    EXPECT_FLOAT_EQ(row._ProcessMission->fillAmount, 0.75f);
}

TEST_F(MissionPanelTest, OpeningRefillsTheTextsInTheCurrentLanguage) {
    panel->EnableHud();
    std::string english = Row(List::Normal, 0)._DescriptionMission->text;
    std::string claim = Row(List::Normal, 0)._LabelClaim->text;
    panel->DisableHud();
    // The language changes while the panel is closed, so the new texts can only be seen if opening
    // fills them again.
    ApplicationLanguage::Instance->ChangeLanguage(LanguageEnums::LanguageId::German);
    panel->EnableHud();
    EXPECT_NE(Row(List::Normal, 0)._DescriptionMission->text, english);
    // The expected text is built after the change, so it is in the new language too. The
    // inequality above proves that the two languages really differ here.
    EXPECT_EQ(Row(List::Normal, 0)._DescriptionMission->text,
              MissionManager::GetDescription(MissionId::Merge, missions->GetCurrentStage(List::Normal, 0)));
    EXPECT_EQ(Row(List::Normal, 0)._LabelClaim->text, ApplicationLanguage::Text_label_claim);
    EXPECT_NE(Row(List::Normal, 0)._LabelClaim->text, claim);
    EXPECT_EQ(panel->_LabelMission->text, ApplicationLanguage::Text_label_mission);
}

TEST_F(MissionPanelTest, TheHudCountsWaitingClaimsAndTheRowsButtonPaysOnce) {
    const MissionBadge* badge = game.World().GetEngine().FindObjectOfType<MissionBadge>();
    ASSERT_NE(badge, nullptr);
    game.World().Step();
    EXPECT_FALSE(badge->_TransformBadge->ActiveSelf());
    // The normal merge mission's first stage wants 5 merges.
    for (int i = 0; i < 5; ++i) MissionManagerExtension::PostActionEvent(nullptr, MissionId::Merge);
    game.World().Step();
    ASSERT_TRUE(missions->IsCompleted(List::Normal, 0));
    EXPECT_TRUE(badge->_TransformBadge->ActiveSelf());
    // Compared with the manager's own count rather than a fixed 1, so other missions waiting for a
    // claim do not break the check.
    EXPECT_EQ(badge->_TextCount->text, std::to_string(missions->GetClaimCount()));

    // The HUD's button opens the panel; the row's button claims.
    game.Hud().OpenMission();
    ASSERT_TRUE(panel->IsEnable);
    // The open panel takes touch away from the board, and Close gives it back at the end of the
    // test.
    EXPECT_FALSE(game.Board()._IsTouchReady);
    int diamonds = PlayerData::Diamonds;
    const Button& claim = *Row(List::Normal, 0)._ButtonClaim;
    ASSERT_TRUE(claim.interactable);
    Click(claim.GetObject());
    // The balance rises at the click itself, with no frame stepped in between; the counter on the
    // HUD catches up later.
    EXPECT_EQ(PlayerData::Diamonds, diamonds + 5);
    EXPECT_EQ(missions->GetCurrentStage(List::Normal, 0).Level, 1);
    EXPECT_FALSE(Row(List::Normal, 0)._ButtonClaim->interactable) << "the next stage is not reached yet";
    // The same button is pressed again while it is not interactable, so the balance must stay at 5
    // more than before, not 10.
    Click(claim.GetObject());
    EXPECT_EQ(PlayerData::Diamonds, diamonds + 5);
    // Leaves time for the reward icons to land, since the counter's text changes with them.
    game.World().StepSeconds(2);
    EXPECT_EQ(game.Hud()._TextDiamonds->text, std::to_string(diamonds + 5)) << "the counter follows the icons";

    panel->Close();
    EXPECT_FALSE(panel->IsEnable);
    EXPECT_TRUE(game.Board()._IsTouchReady);
}

TEST_F(MissionPanelTest, OwnPlaneMissionsCountPlanesOfTheirLevelOnTheBoardAndFlying) {
    // The shipped normal own-plane mission: 2 planes of level 3.
    ASSERT_EQ(missions->GetCurrentStage(List::Normal, 1).LevelTarget, 3);
    GameManager& board = game.Board();
    // Each plane is set in its cell and the cell is then marked as taken. The level 2 plane is
    // there to be ignored: of the two planes only one is level 3, so progress is 1.
    board.SetBaseItemGrid(board._ItemNodeGroupData->GetDataItemWithLevel(3), 0, 0);
    board.SetUnFreeIndexGrid(0, 0);
    board.SetBaseItemGrid(board._ItemNodeGroupData->GetDataItemWithLevel(2), 1, 0);
    board.SetUnFreeIndexGrid(1, 0);
    game.World().Step();
    EXPECT_EQ(missions->GetProgress(List::Normal, 1), 1);
    // One flies: it is still the player's.
    game.World().Drag(game.CellCentre(0, 0), board._PositionLine);
    game.World().Step();
    // Makes sure the drag really launched the plane; otherwise the next check would only repeat
    // the count of planes at rest. Progress stays 1, so a flying plane counts once, not once for
    // its cell and again for the track.
    ASSERT_EQ(board._NumberBaseActive, 1);
    EXPECT_EQ(missions->GetProgress(List::Normal, 1), 1);
    // The second level 3 plane brings the count to 2 of 2, one flying and one on the board.
    board.SetBaseItemGrid(board._ItemNodeGroupData->GetDataItemWithLevel(3), 0, 1);
    board.SetUnFreeIndexGrid(0, 1);
    game.World().Step();
    EXPECT_TRUE(missions->IsCompleted(List::Normal, 1));
    // Boxes need free cells: a full board keeps the claim open with the no-room alert.
    while (board.IsFreeIndexGrid()) board.SetRandomReward();
    // A refused claim must not use up the mission: it stays completed, so the player can claim it
    // again once a cell is free.
    EXPECT_FALSE(missions->Claim(List::Normal, 1));
    EXPECT_TRUE(missions->IsCompleted(List::Normal, 1));
}

}  // namespace
}  // namespace pelorin
