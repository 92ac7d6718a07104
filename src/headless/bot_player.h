#pragma once
// A headless player. It sees the board and the HUD as a player does and acts only through the
// pointer, a press, a few moves and a release at a time: it takes the gift box when the reward
// bar is full, drags equal planes onto each other, calls a flying plane home when an equal one
// waits for it, sends planes to the flight line while slots are free, calls the weakest flyer home
// when every slot is taken and a plane two levels better waits, and, when the board is full with
// nothing to merge, throws its smallest plane away. It lives across scene changes and waits
// whenever there is no board or the board is busy.
#include <deque>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class Engine;
class GameManager;
class NodeComponent;

class BotPlayer : public Component {
public:
    static constexpr int ThinkFrames = 6;  // between the end of one gesture and the next decision
    static constexpr int DragMoves = 6;    // pointer moves between press and release

    // What it has done, for tests and curiosity.
    int rewardTaps = 0, merges = 0, recalls = 0, launches = 0, discards = 0;

    // Made at boot, before the first scene.
    static BotPlayer& Create(Engine& engine);

    void Update() override;

private:
    struct Step {
        bool down;
        Vector2 screen;
    };
    bool Decide(GameManager& board);
    bool TapRewardButton(GameManager& board);
    bool MergePair(GameManager& board);
    bool RecallForMerge(GameManager& board);
    bool Launch(GameManager& board);
    bool UpgradeFleet(GameManager& board);
    bool Discard(GameManager& board);

    // Gestures, in world units.
    void Drag(Vector3 from, Vector3 to);
    void Tap(Vector3 world);
    void TapScreen(Vector2 screen);
    static Vector2 ToScreen(Vector3 world);
    // The highest or lowest plane that flies (or stands idle), the first of equals in the walk.
    struct Found {
        const NodeComponent* plane = nullptr;
        Vector3 at;
    };
    static Found Extreme(const GameManager& board, bool flying, bool highest);
    // A plane standing in a cell in use, or null.
    static NodeComponent* PlaneAt(const GameManager& board, int x, int y);

    std::deque<Step> steps_;
    int wait_ = ThinkFrames;
};

}  // namespace pelorin
