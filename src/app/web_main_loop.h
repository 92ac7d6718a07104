#pragma once
// The browser's frame loop. A page may not loop and sleep: it gives each frame to the browser,
// which calls back when it is about to paint (requestAnimationFrame). A hidden tab gets no more
// callbacks, so its pause (and the save the pause writes) happens as the page is hidden or closed.
#include <functional>

namespace pelorin {
class DesktopHost;
class Engine;
}  // namespace pelorin

namespace pelorin::app {

class WebMainLoop {
public:
    // Called once when the game ends in the page (it asked to quit, or `frames` went by), with why.
    using Finish = std::function<void(const char* ended)>;
    // Hands the frames to the browser and returns at once; the page keeps running them after
    // main returns. `frames` >= 0 ends the run after that many turns (paused ones too).
    static void Start(Engine& engine, DesktopHost& host, long frames, Finish finish);
};

}  // namespace pelorin::app
