#pragma once
// Counts what happens on the board during one run, for the headless summary: merges, laps flown
// and gift boxes dropped. It only watches: after each frame's animations it compares every cell
// and every lap animation with what it saw the frame before. It lives across scene changes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/tween/tween_handle.h"

namespace pelorin {

class Engine;

class RunStats : public Component {
public:
    std::int64_t merges = 0;
    std::int64_t laps = 0;
    std::int64_t boxes = 0;
    // The board and the HUD as last seen, for a run that ends away from them (in the challenge).
    int lastHighestPlane = 0;
    int lastFlying = 0;
    std::string lastCoinsText;

    // Made at boot, before the first scene.
    static RunStats& Create(Engine& engine);
    static RunStats* Find();

    void LateUpdate() override;

private:
    struct Seen {
        int id = -1;
        int level = -1;
        bool box = false;
    };
    void WatchCells();
    void WatchLaps();
    void WatchBoard();

    std::vector<Seen> cells_;  // [x * rows + y] of the board's capacity
    std::vector<std::pair<TweenHandle, int>> lapTweens_;
    std::vector<std::pair<TweenHandle, int>> scratch_;
};

}  // namespace pelorin
