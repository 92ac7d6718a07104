/*
 * Turns the state of the board into running totals by comparing frames. WatchCells and WatchLaps
 * each keep a copy of the previous frame (cells_ and lapTweens_) and add the differences to the
 * counters. WatchBoard instead overwrites its values with the latest ones, so they outlast the
 * board and the HUD.
 */
#include "headless/run_stats.h"

#include <algorithm>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "hud/ui_game_manager.h"
#include "platform/render/world_text.h"
#include "flight/game_moving_manager.h"
#include "platform/engine.h"

namespace pelorin {

RunStats& RunStats::Create(Engine& engine) {
    SceneObject* object = engine.CreateObject("RunStats");
    engine.DontDestroyOnLoad(object);
    return object->AddComponent<RunStats>();
}

RunStats* RunStats::Find() { return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<RunStats>() : nullptr; }

void RunStats::LateUpdate() {
    WatchCells();
    WatchLaps();
    WatchBoard();
}

void RunStats::WatchBoard() {
    if (const UIGameManager* hud = UIGameManager::Instance.Get())
        if (const WorldText* text = hud->_TextCoins.Get()) lastCoinsText = text->text;
    const GameManager* board = GameManager::Instance.Get();
    if (!board || !board->_IsReady) return;  // not while it is built or taken down
    lastFlying = board->_NumberBaseActive;
    int highest = 0;
    for (const auto& column : board->_ItemNode)
        for (const auto& cell : column)
            if (const NodeComponent* node = cell.Get(); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid)
                highest = std::max(highest, node->GetLevel());
    // With no plane on the board the search ends at 0, and the last height seen is kept.
    if (highest > 0) lastHighestPlane = highest;
}

void RunStats::WatchCells() {
    GameManager* board = GameManager::Instance.Get();
    if (!board) {
        // The next board is then compared with empty cells: ids left from the old one cannot pass
        // for merges.
        cells_.clear();
        return;
    }
    const auto& nodes = board->_ItemNode;
    std::size_t rows = nodes.empty() ? 0 : nodes[0].size();
    // A changed board size moves every index, so the old copies are dropped rather than compared
    // with the wrong cells.
    if (cells_.size() != nodes.size() * rows) cells_.assign(nodes.size() * rows, Seen{});
    for (std::size_t x = 0; x < nodes.size(); ++x) {
        for (std::size_t y = 0; y < rows && y < nodes[x].size(); ++y) {
            Seen& before = cells_[x * rows + y];
            Seen now;
            if (const NodeComponent* node = nodes[x][y].Get()) {
                now.id = node->GetId();
                now.level = node->GetLevel();
                now.box = node->GetPoolId() == PoolEnums::PoolId::BaseItemBox;
            }
            // A plane that stays in its cell and rises a level was merged into; a box in a cell
            // that held something else has just been dropped.
            if (now.id != -1 && now.id == before.id && !now.box && now.level > before.level) ++merges;
            if (now.box && (now.id != before.id || !before.box)) ++boxes;
            before = now;
        }
    }
}

void RunStats::WatchLaps() {
    GameMovingManager* track = GameMovingManager::Instance.Get();
    scratch_.clear();
    if (track) {
        for (const FlyingPlane& plane : track->_FlyingPlanes) {
            const TweenHandle& lap = plane.lap;
            int done = lap.CompletedLoops();
            int before = 0;
            for (const auto& [handle, loops] : lapTweens_)
                if (handle == lap) {
                    before = loops;
                    break;
                }
            // Several loops can end within one frame: 2 seen before and 5 now adds 3. An animation
            // not seen before starts from 0.
            if (done > before) laps += done - before;
            scratch_.emplace_back(lap, done);
        }
    }
    // The swap forgets animations that are no longer flying and reuses both buffers; without a
    // track the list becomes empty.
    lapTweens_.swap(scratch_);
}

}  // namespace pelorin
