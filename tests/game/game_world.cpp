/*
 * Carries a test from an empty engine to a started main scene, then gives access to its live
 * objects. Boot must succeed before OpenMainScene, because it loads the data and registers the
 * scenes that LoadScene is asked for by name. The board and HUD accessors read global instances,
 * so they need the main scene open.
 */
#include "game/game_world.h"

#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "hud/ui_game_manager.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/sqlite_preferences.h"
#include "core/records/game_catalogue.h"
#include "scenes/game_scenes.h"
#include "shell/loading_manager.h"

namespace pelorin::testing {

GameWorld::GameWorld(const std::string& savePath, std::uint64_t seed) : world_(seed) {
    if (!savePath.empty()) world_.GetEngine().GetServices().preferences = SqlitePreferences::Open(savePath);
}

// Stops at the first table that fails to load, so neither progress nor scenes are set up on bad
// data.
bool GameWorld::Boot() {
    const Resources& resources = world_.GetEngine().GetServices().resources;
    std::string error = GameCatalogue::Load(resources);
    EXPECT_EQ(error, "");
    if (!error.empty()) return false;
    error = ApplicationLanguage::LoadLanguageTables(resources);
    EXPECT_EQ(error, "");
    if (!error.empty()) return false;
    PlayerData::Load();
    RegisterGameScenes(world_.GetEngine().Scenes());
    return true;
}

// The lesson flag is saved before the scene loads. A failed ASSERT here returns only from this
// method, not from the calling test.
void GameWorld::OpenMainScene(bool withLesson) {
    if (!withLesson) PlayerData::SaveTutorial(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame), true);
    world_.GetEngine().Scenes().LoadScene(GameScenes::SceneInit);
    StepThroughLoading();
    ASSERT_EQ(world_.GetEngine().Scenes().ActiveSceneName(), GameScenes::SceneDev);
}

int GameWorld::StepThroughLoading(int limit) {
    // The start-up scene's instance asks for the main scene in its first frame; the panel then
    // fades in, stays at least a second, and fades out over the started board.
    int frames = 0;
    auto loading = [] {
        const LoadingManager* l = LoadingManager::Instance.Get();
        return l && l->IsLoading();
    };
    // At least two frames run, even if no panel is loading yet; with `limit` 600 a stuck load
    // returns 601.
    while (frames < limit && (frames < 2 || loading() ||
                              world_.GetEngine().Scenes().ActiveSceneName() != GameScenes::SceneDev)) {
        world_.Step();
        ++frames;
    }
    world_.Step();  // the board's first frame after the panel went
    return frames + 1;
}

GameManager& GameWorld::Board() { return *GameManager::Instance.Get(); }

UIGameManager& GameWorld::Hud() { return *UIGameManager::Instance.Get(); }

NodeComponent* GameWorld::Node(int x, int y) { return Board().GetNodeInGrid(x, y); }

// Reads the cell itself, so an empty cell still has a centre; x and y must lie within the grid.
Vector3 GameWorld::CellCentre(int x, int y) {
    const NodeComponent* cell = Board()._GridNode[x][y].Get();
    return cell ? cell->GetPosition() : Vector3::Zero();
}

}  // namespace pelorin::testing
