#pragma once
// A headless player. It sees the board and the HUD as a player does and acts only through the
// pointer, a press, a few moves and a release at a time: it takes the gift box when the reward
// bar is full, drags equal planes onto each other, calls a flying plane home when an equal one
// waits for it, sends planes to the flight line while slots are free, calls the weakest flyer home
// when every slot is taken and a plane two levels better waits, and, when the board is full with
// nothing to merge, throws its smallest plane away. Every so often it presses the challenge button
// when it shows (the challenge bot flies the run and brings it back). It lives across scene
// changes and waits whenever there is no board or the board is busy. On a fresh save it follows the
// first-run lesson: it turns the cards with a touch of the board and does what the hand shows. When
// the missions button shows waiting claims it opens the mission panel and claims them.
#include <deque>
#include <string>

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

    // Board time between two visits to the challenge, when its button shows.
    int challengeEveryFrames = 7200;

    // What it has done, for tests and curiosity.
    int lessonMoves = 0, claimTaps = 0, challenges = 0;
    int adsClosed = 0;  // house ad cards closed once they were done
    // Never throws a plane away nor spends coins in the shop or on coca (the durability test plays
    // so: then nothing may lower the board or the balance).
    bool keepsPlanes = false;
    int rewardTaps = 0, merges = 0, recalls = 0, launches = 0, discards = 0, shopVisits = 0, exchanges = 0,
        equipmentBought = 0;
    // Coins from which it trades some for coca.
    static constexpr double CocaFromCoins = 2e5;
    static constexpr double CocaVisitSeconds = 30;  // of game time between two visits to the counter

    // Made at boot, before the first scene.
    static BotPlayer& Create(Engine& engine);

    // Between gestures (the boosts' bot acts only then).
    bool IsIdle() const { return steps_.empty(); }

    void Update() override;

private:
    struct Step {
        bool down;
        Vector2 screen;
    };
    bool Decide(GameManager& board);
    // True while the first-run lesson runs: then only the lesson is followed.
    bool FollowLesson();
    // True while the bot is busy with the mission panel.
    bool ClaimMissions(const GameManager& board);
    bool TapObject(const std::string& name);
    // A card or sheet over the game: a house ad is watched to the end (a rewarded video until its
    // reward, an interstitial until it can be closed) and closed; anything else is declined.
    bool HandleOverlay();
    bool TapRewardButton(GameManager& board);
    bool MergePair(GameManager& board);
    bool RecallForMerge(GameManager& board);
    bool Launch(GameManager& board);
    bool UpgradeFleet(GameManager& board);
    bool Discard(GameManager& board);
    bool EnterChallenge();
    // The shop: opened when a plane of the first rows is affordable and a cell is free, or an
    // equipment level of the first rows is for sale and affordable; in it, the cheapest
    // affordable plane is bought, then that equipment level on the other tab, then the shop is
    // closed.
    bool OpenShop(GameManager& board);
    void InShop();
    bool OpenCoca();
    void InCoca();
    void TapButton(const char* name);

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
    int claimsSeen_ = -1;     // waiting claims when the bot last pressed a claim button
    double claimPause_ = 0;   // game time before which it does not open the panel again
    int wait_ = ThinkFrames;
    int boardFrames_ = 0;
    bool boughtInVisit_ = false;
    bool exchangedInVisit_ = false;
    double nextCocaVisit_ = 0;
    bool equippedInVisit_ = false;
};

}  // namespace pelorin
