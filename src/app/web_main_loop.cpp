#include "app/web_main_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <spawn.h>

#include <cerrno>

#include "backends/sdl/desktop_host.h"
#include "platform/engine.h"

namespace pelorin::app {

namespace {

struct Loop {
    Engine* engine = nullptr;
    DesktopHost* host = nullptr;
    long frames = -1, turns = 0;
    WebMainLoop::Finish finish;
    double lastFrameMs = -1e9;
    bool leaving = false;  // paused as the page was being closed
};

Loop* loop = nullptr;  // one game per page, for as long as the page lives

// Runs as SDL takes the page's events, not at the next frame: a hidden tab has no next frame,
// and a page being closed none at all.
int WatchPage(void*, SDL_Event* event) {
    bool hidden = event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN;
    bool closing = event->type == SDL_APP_TERMINATING;
    if (!loop || !(hidden || closing)) return 1;
    // A page going away is a tab hidden for good: the same pause, and the save the pause writes.
    SDL_Event gone = *event;
    if (closing) {
        gone = SDL_Event{};
        gone.type = SDL_WINDOWEVENT;
        gone.window.event = SDL_WINDOWEVENT_HIDDEN;
        loop->leaving = true;
    }
    loop->host->HandleEvent(gone);
    // The pause folds the journal into the save file in the background; the copy below must
    // find it folded.
    loop->engine->GetServices().preferences->Save();
    // The page copies the save directory to IndexedDB (pre.js): now, not at its timer's next tick.
    EM_ASM({ if (Module.pelorinFlushSave) Module.pelorinFlushSave(); });
    return 1;
}

void End(const char* ended) {
    emscripten_cancel_main_loop();
    SDL_DelEventWatch(WatchPage, nullptr);
    if (loop->finish) loop->finish(ended);
}

void Frame(void*) {
    // A frame after the page began to close: it stayed after all (a cancelled navigation), and a
    // page that gets frames is shown, so the game goes on.
    if (loop->leaving) {
        loop->leaving = false;
        SDL_Event back{};
        back.type = SDL_WINDOWEVENT;
        back.window.event = SDL_WINDOWEVENT_SHOWN;
        loop->host->HandleEvent(back);
    }
    // The browser paints at the screen's rate; the game's own frame rate caps the frames run.
    int target = loop->engine->GetServices().application->TargetFrameRate();
    double now = emscripten_get_now();
    if (target > 0 && now - loop->lastFrameMs < 1000.0 / target - 2.0) return;
    loop->lastFrameMs = now;
    switch (loop->host->RunOnce()) {
        case DesktopHost::Turn::Closed: return End("closed");
        case DesktopHost::Turn::Quit: return End("quit");
        default: break;
    }
    if (loop->frames >= 0 && ++loop->turns >= loop->frames) End("frames");
}

}  // namespace

void WebMainLoop::Start(Engine& engine, DesktopHost& host, long frames, Finish finish) {
    loop = new Loop{&engine, &host, frames, 0, std::move(finish)};
    SDL_AddEventWatch(WatchPage, nullptr);
    // 0: at the browser's paint rate (requestAnimationFrame); false: main returns, the page goes on.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

}  // namespace pelorin::app

// A page cannot start programs and the browser's C library has no posix_spawnp; the page opens
// addresses itself (the backend installs its opener), so whatever still asks is told no.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
