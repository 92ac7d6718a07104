#pragma once
// The real game in a test world: the start-up steps of the game binary (data tables, language
// tables, saved progress, scenes) and then the main scene, driven frame by frame.
#include <memory>
#include <string>

#include "testkit/test_world.h"

namespace pelorin {

class GameManager;
class NodeComponent;
class UIGameManager;

namespace testing {

class GameWorld {
public:
    // `savePath`: an SQLite save file to play on (the in-memory store when empty).
    explicit GameWorld(const std::string& savePath = {}, std::uint64_t seed = 12345);

    TestWorld& World() { return world_; }
    // The boot of the game binary up to its first scene; false (with a test failure) on bad data.
    bool Boot();
    // Opens the main scene the way the start-up scene does and lets it start. Unless the test
    // wants the first-run lesson, it is saved as done first, as for a player who has played.
    void OpenMainScene(bool withLesson = false);
    // Steps frames until the loading panel has gone (at most `limit`); answers the frames stepped.
    int StepThroughLoading(int limit = 600);

    GameManager& Board();
    UIGameManager& Hud();
    // The occupant of a cell, or null; and where a finger puts it down.
    NodeComponent* Node(int x, int y);
    Vector3 CellCentre(int x, int y);

private:
    TestWorld world_;
};

}  // namespace testing
}  // namespace pelorin
