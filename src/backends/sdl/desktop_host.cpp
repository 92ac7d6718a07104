/*
 * Opens SDL's window or an offscreen picture, gives the render system a target made from it, then
 * turns SDL events into engine input and engine frames into shown ones. A window is drawn in one
 * of two ways: in software bands over surface_, whose pixels ShowWindowPicture copies to a
 * texture, or, when those cannot be made, by the window's own renderer. A turn of RunOnce takes
 * the events and, unless the game is paused or ending, ticks the engine and calls Present; Run
 * adds the pacing. When a resize replaces the bands, render_ is detached first and attached again
 * after, as its textures belong to the old renderers.
 */
#include "backends/sdl/desktop_host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "backends/sdl/key_map.h"
#include "backends/sdl/process_clock.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/screenshot.h"
#include "backends/sdl/sprite_cache.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// Stands in for the measured time on the first frame after a pause, and paces Run when neither
// vsync nor the game sets a rate.
constexpr double kDefaultFrameRate = 60;
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not game time

// Rounds to the nearest whole millisecond: 0.1236 s gives "124".
std::string Milliseconds(double seconds) { return std::to_string(static_cast<long>(std::lround(seconds * 1000))); }

}  // namespace

// The engine is held by reference and used again in the destructor, so it must outlive the host.
// When no renderer comes out of the opening step the constructor stops early: ok_ stays false,
// error_ says why, and render_ stays null, which the drawing methods test before they use it.
DesktopHost::DesktopHost(Engine& engine, HostOptions options) : engine_(engine), options_(std::move(options)) {
    if (options_.window)
        OpenWindow();
    else
        OpenOffscreen();
    if (!renderer_) return;
    render_ = &engine_.System<SdlRenderSystem>();
    RenderTarget target;
    // MakeWindowPicture fills surface_, the bands and windowPicture_ together or leaves them all
    // empty, so the target is either the bands or, in the next branch, the window's renderer
    // alone.
    if (window_ && MakeWindowPicture()) {
        target.renderers = bandRenderers_;
        target.width = surface_->w;
        target.height = surface_->h;
        target.surface = surface_;
        target.bandSurfaces = bandSurfaces_;
    } else if (window_) {
        target.renderers = {renderer_};
    }
    if (window_) {
        // Shares from the game's share sheet land on the desktop's clipboard.
        engine_.GetServices().application->SetClipboardWriter([](const std::string& text) {
            if (SDL_SetClipboardText(text.c_str()) == 0) return true;
            Log::Warning(std::string("cannot write the clipboard: ") + SDL_GetError());
            return false;
        });
#ifdef __EMSCRIPTEN__
        // In the browser the page opens addresses, in a new tab that cannot reach back into it.
        engine_.GetServices().application->SetUrlOpener([](const std::string& address) {
            MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
        });
#endif
    } else {
        // Offscreen there is no second choice: renderer_ is set only after MakeBands succeeded, so
        // surface_ and at least one band exist here.
        target.renderers = bandRenderers_;
        target.width = surface_->w;
        target.height = surface_->h;
        target.surface = surface_;
        target.bandSurfaces = bandSurfaces_;
    }
    target.spriteCacheDir = options_.spriteCacheDir;
    render_->Attach(target, options_.dataDir);
    render_->SetDrawEveryFrame(options_.window);
    if (window_)
        if (SDL_Surface* icon = render_->Sprites()->Rasterize("plane_01", 64, 64)) {
            // SDL makes its own copy of the icon, so the surface is freed right after.
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    ok_ = true;
}

// Also runs after a failed opening, so each step tests what was really made. Before detaching, the
// engine is asked whether it still has the same render system: the pointer is only compared until
// then, as the system may have gone before the host.
DesktopHost::~DesktopHost() {
    // Empty functions replace the ones set in the constructor, so the application does not call
    // into SDL's clipboard once the video subsystem has been shut down.
    if (window_) {
        engine_.GetServices().application->SetClipboardWriter({});
        engine_.GetServices().application->SetUrlOpener({});
    }
    // The textures go before the renderer that made them.
    if (render_ && engine_.FindSystem<SdlRenderSystem>() == render_) render_->Detach();
    // Offscreen, renderer_ is just another name for the first band's renderer, which FreeBands
    // destroys; destroying it here as well would free it twice.
    if (window_ && renderer_) SDL_DestroyRenderer(renderer_);
    FreeBands();
    if (windowPicture_) SDL_DestroyTexture(windowPicture_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts the starts of a subsystem, so this quit must match one successful start and is
    // left out when the start failed.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Every failure sets error_ and returns with renderer_ still null, which the constructor takes as
// the sign to stop. What was opened up to then is left to the destructor.
void DesktopHost::OpenWindow() {
    // The game's own SIGINT and SIGTERM handling stays in charge.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to be
    // set before the first one is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return;
    }
    videoStarted_ = true;
    // SDL falls back on drivers that show nothing; they count only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset and SDL
    // ending up on dummy by itself, the same driver counts as having no display.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error_ = "no display to open a window on (no X11 or Wayland display; DISPLAY is not set)";
        return;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // Acceleration is tried first. The software renderer is the fallback, asked for without vsync.
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read back from the renderer instead of copied from the options, since a driver may not grant
    // vsync. Run relies on it: believing in a vsync that is off would leave the loop with no
    // pacing at all.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    Log::Info("Window: " + driver + ", " + std::to_string(options_.width) + " x " + std::to_string(options_.height) + " (" +
              std::to_string(pw) + " x " + std::to_string(ph) + " pixels), " + (info.name ? info.name : "?") +
              " renderer, vsync " + (vsync_ ? "on" : "off"));
}

// The picture has the size of the engine's logical screen, and renderer_ borrows the first band's
// renderer so that the rest of the class has one to test and flush.
void DesktopHost::OpenOffscreen() {
    const Screen& s = engine_.GetServices().screen;
    if (MakeBands(s.width, s.height, options_.bands)) renderer_ = bandRenderers_.front();
}

// Makes surface_ and one software renderer per band. On failure it returns with whatever was made
// still in the members, and FreeBands has to clear it, called by MakeWindowPicture or the
// destructor.
bool DesktopHost::MakeBands(int width, int height, int bands) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a picture to draw in: ") + SDL_GetError();
        return false;
    }
    // hardware_concurrency may answer 0 when it does not know; the clamp turns that into one band.
    bands = bands > 0 ? bands : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
    // Keeps at least 64 rows to a band: 1280 rows allow up to 20 bands, 100 rows just one. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    bands = std::clamp(bands, 1, std::max(1, surface_->h / 64));
    // Each band's renderer gets its own view of the same pixels, so each can clip to its rows.
    for (int i = 0; i < bands; ++i) {
        // The view neither copies nor owns the pixels, so surface_ must stay alive as long as any
        // band does.
        SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, surface_->w, surface_->h, 32,
                                                               surface_->pitch, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = band ? SDL_CreateSoftwareRenderer(band) : nullptr;
        // Stored before the renderer is checked, so that FreeBands also releases a band whose
        // renderer could not be made.
        if (band) bandSurfaces_.push_back(band);
        if (!r) {
            error_ = std::string("cannot make a picture to draw in: ") + SDL_GetError();
            return false;
        }
        bandRenderers_.push_back(r);
    }
    return true;
}

// The order follows who uses whom: renderers draw into the band surfaces, and those point into the
// pixels of surface_. Clearing the lists and the pointer afterwards makes a second call harmless
// and lets MakeBands start from empty lists.
void DesktopHost::FreeBands() {
    for (SDL_Renderer* r : bandRenderers_) SDL_DestroyRenderer(r);
    for (SDL_Surface* b : bandSurfaces_) SDL_FreeSurface(b);
    if (surface_) SDL_FreeSurface(surface_);
    bandRenderers_.clear();
    bandSurfaces_.clear();
    surface_ = nullptr;
}

// Answers false when the window must be drawn by its own renderer instead. The texture and
// surface_ get the same size in output pixels, which lets ShowWindowPicture send rectangles
// without scaling.
bool DesktopHost::MakeWindowPicture() {
#ifdef __EMSCRIPTEN__
    return false;  // the browser's canvas is drawn by its own renderer
#else
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    windowPicture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!windowPicture_ || !MakeBands(w, h, options_.bands)) {
        Log::Warning(std::string("Window: drawn by the window's renderer (") + SDL_GetError() + ")");
        FreeBands();
        if (windowPicture_) SDL_DestroyTexture(windowPicture_);
        windowPicture_ = nullptr;
        // The window can still be drawn in the other way, so the message left by MakeBands must
        // not stay behind as the host's error.
        error_.clear();
        return false;
    }
    // The picture replaces what lies under it, whatever its alpha values are; blending would let
    // the cleared black through.
    SDL_SetTextureBlendMode(windowPicture_, SDL_BLENDMODE_NONE);
    sendWhole_ = true;
    return true;
#endif
}

// Copies new pixels from surface_ to the texture and lays the texture over the window. Does
// nothing when the window's renderer draws directly, as its frame is then already waiting for
// SDL_RenderPresent.
void DesktopHost::ShowWindowPicture() {
    if (!windowPicture_ || !surface_) return;
    // A new window size: a new picture of that size (the textures go with the renderers).
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != surface_->w || h != surface_->h) {
        render_->Detach();
        FreeBands();
        SDL_DestroyTexture(windowPicture_);
        windowPicture_ = nullptr;
        RenderTarget target;
        if (MakeWindowPicture()) {
            target.renderers = bandRenderers_;
            target.width = surface_->w;
            target.height = surface_->h;
            target.surface = surface_;
            target.bandSurfaces = bandSurfaces_;
        } else {
            target.renderers = {renderer_};
        }
        target.spriteCacheDir = options_.spriteCacheDir;
        render_->Attach(target, options_.dataDir);
        // The new surface holds no frame yet, so one is drawn at once instead of showing an empty
        // picture until the next tick.
        render_->DrawFrame();
        // The bands could not be made at the new size, so the frame was drawn straight to the
        // window's renderer. Going on would clear it away.
        if (!windowPicture_) return;
    }
    // Finds the rectangle's first pixel at 4 bytes each: with a pitch of 2160, x 16 and y 32 start
    // at 32 * 2160 + 64 = 69184. The pitch is that of the whole surface, so SDL skips the rest of
    // each row.
    auto send = [&](const SDL_Rect& r) {
        const auto* pixels = static_cast<const Uint8*>(surface_->pixels) + r.y * surface_->pitch + r.x * 4;
        SDL_UpdateTexture(windowPicture_, &r, pixels, surface_->pitch);
    };
    // The changes are those since the frame before: with another drawn in between, all is sent.
    const std::uint64_t frame = render_->FramesDrawn();
    // With frame 10 sent last, frame 11 sends just its changed rectangles, while frame 12 sends
    // everything, because its rectangles do not tell what changed in 11. The same frame again
    // sends nothing, unless the texture was lost.
    if (sendWhole_ || (frame != framesSent_ && (render_->DrewWhole() || frame != framesSent_ + 1))) {
        send({0, 0, surface_->w, surface_->h});
    } else if (frame != framesSent_) {
        const ChangedRegion& changes = render_->Changes();
        for (std::size_t i = 0; i < changes.Count(); ++i) send(changes.Rect(i));
    }
    sendWhole_ = false;
    framesSent_ = frame;
    // The window's back buffer has no defined content after a present, so it is filled anew each
    // time; the pixels kept between frames live in the texture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, windowPicture_, nullptr, nullptr);
}

// The early return makes the engine hear of changes only, though HandleEvent calls this after
// every window event.
void DesktopHost::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) engine_.GetInput().SetPointer(false, engine_.GetInput().PointerPosition());  // no press stuck down
    engine_.SendApplicationPause(paused);
}

// Goes from window points to output pixels, then through the letterbox to the logical screen. In a
// window 540 points wide with 1080 pixels, x = 100 becomes pixel 200 before the letterbox is taken
// off.
void DesktopHost::WindowToLogical(float x, float y, float& lx, float& ly) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Without a window size the pixel size stands in, which makes the scale below 1.
    if (ww <= 0 || wh <= 0) ww = pw, wh = ph;
    const Screen& s = engine_.GetServices().screen;
    Letterbox box = Letterbox::Fit(pw, ph, static_cast<float>(s.width), static_cast<float>(s.height));
    // Window points to output pixels (they differ on high-density screens).
    float px = ww > 0 ? x * pw / ww : x, py = wh > 0 ? y * ph / wh : y;
    Vector2 l = box.ToLogical(px, py);
    lx = l.x;
    ly = l.y;
}

// `down` is negative for a move that leaves the press as it is, 0 for a release and above 0 for a
// press. Finger positions come as 0 to 1 of the window, so 0.5 in a width of 540 is first turned
// into 270 points.
void DesktopHost::PointerAt(float x, float y, bool normalised, int down) {
    if (normalised) {
        int ww = 0, wh = 0;
        if (window_) SDL_GetWindowSize(window_, &ww, &wh);
        x *= ww;
        y *= wh;
    }
    WindowToLogical(x, y, pointerX_, pointerY_);
    Input& input = engine_.GetInput();
    if (down < 0)
        input.SetPointerPosition({pointerX_, pointerY_});
    else
        input.SetPointer(down != 0, {pointerX_, pointerY_});
}

void DesktopHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // A paused game has no ticks to redraw the window, so uncovered parts are
                    // drawn here; a running one repaints with its next frame.
                    if (paused_) {
                        DrawNow();
                        Present();
                    }
                    break;
                default: break;
            }
            // Both conditions must clear before the game goes on: a window restored without the
            // focus stays paused.
            SetPaused(!focused_ || minimized_);
            break;
        case SDL_RENDER_TARGETS_RESET:
            sendWhole_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The window's texture is gone with the device: made again, and sent whole.
            if (windowPicture_ && surface_) {
                SDL_DestroyTexture(windowPicture_);
                windowPicture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                   surface_->w, surface_->h);
                if (windowPicture_) SDL_SetTextureBlendMode(windowPicture_, SDL_BLENDMODE_NONE);
            }
            sendWhole_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false,
                          e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerAt(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false, -1);
            break;
        case SDL_FINGERDOWN:
            if (!fingerDown_) {  // one pointer: the first finger down is it
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                PointerAt(e.tfinger.x, e.tfinger.y, true, 1);
            }
            break;
        case SDL_FINGERMOTION:
            // Other fingers are ignored while the first is down. One that is already resting on
            // the screen does not take over when the first lifts; the next new touch does.
            if (fingerDown_ && e.tfinger.fingerId == finger_) PointerAt(e.tfinger.x, e.tfinger.y, true, -1);
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                PointerAt(e.tfinger.x, e.tfinger.y, true, 0);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Held keys repeat their down event. Dropping the repeats keeps a held F11 from
            // switching back and forth.
            if (down && e.key.repeat) break;
            if (down && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            // Only noted here; Present takes the picture once a frame has been drawn.
            if (down && e.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
            if (Key k = KeyMap::FromSdl(e.key.keysym.sym); k != Key::None) engine_.GetInput().SetKey(k, down);
            break;
        }
        default:
            break;
    }
}

void DesktopHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Switches to a window covering the desktop without changing the display mode. The new size needs
// no handling here, as ShowWindowPicture compares sizes at each present.
void DesktopHost::ToggleFullscreen() {
    if (!window_) return;
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
}

void DesktopHost::DrawNow() {
    if (!render_) return;
    render_->DrawFrame();
    // SDL gathers draw calls into batches; the flush carries them out now instead of at the next
    // present.
    if (!windowPicture_) SDL_RenderFlush(renderer_);
}

void DesktopHost::Present() {
    if (!renderer_) return;
    // Comes before SDL_RenderPresent because the renderer's pixels cannot be relied on after it.
    // The request is cleared first, so a failed save is logged once and not tried again each
    // frame.
    if (screenshotRequested_) {
        screenshotRequested_ = false;
        std::string dir = options_.screenshotDir.empty() ? "." : options_.screenshotDir;
        std::string path = Screenshot::NewPath(dir), error;
        if (SaveScreenshot(path, error))
            Log::Info("Screenshot saved: " + path);
        else
            Log::Warning("Screenshot not saved: " + error);
    }
    if (window_) {
        ShowWindowPicture();
        SDL_RenderPresent(renderer_);
    }
    // Negative until the first present, so the time is taken once.
    if (firstFrame_ < 0) {
        firstFrame_ = ProcessClock::SecondsSinceStart();
        if (window_) Log::Info("Window: first frame shown " + Milliseconds(firstFrame_) + " ms after start");
    }
}

SDL_Rect DesktopHost::PictureRect() const {
    const Letterbox& b = render_->LastLetterbox();
    return {b.x, b.y, b.width, b.height};
}

bool DesktopHost::SaveScreenshot(const std::string& path, std::string& error) {
    if (!render_ || !render_->Attached()) {
        error = "nothing is drawn";
        return false;
    }
    SDL_Rect r = PictureRect();
    // In a window the bars are cut off by the letterbox of the last drawn frame; offscreen the
    // whole surface is saved. With neither, the pixels come from the window's renderer.
    if (surface_ && window_) return Screenshot::SaveSurfaceArea(surface_, r.w > 0 ? &r : nullptr, path, error);
    if (surface_) return Screenshot::SaveSurface(surface_, path, error);
    return Screenshot::Save(renderer_, r.w > 0 ? &r : nullptr, path, error);
}

// Closing wins over `stop`, and both are checked before the pause, so a paused game can still be
// ended.
DesktopHost::Turn DesktopHost::RunOnce(const std::function<bool()>& stop) {
    PumpEvents();
    if (closeRequested_) return Turn::Closed;
    if (stop && stop()) return Turn::Stopped;
    if (paused_) {
        resumed_ = true;
        return Turn::Paused;
    }
    auto now = std::chrono::steady_clock::now();
    // After a pause, and on the very first turn, lastFrame_ is old or unset, so 1/60 s is used
    // instead. Otherwise the real time counts, up to the limit: a 3 s stall moves the game on by
    // 0.25 s.
    double dt = resumed_ ? 1.0 / kDefaultFrameRate : std::chrono::duration<double>(now - lastFrame_).count();
    dt = std::clamp(dt, 0.0, kLongestFrame);
    resumed_ = false;
    lastFrame_ = now;
    engine_.Tick(dt);
    Present();
    // Asked after Present, so the frame in which the game decides to quit is still shown.
    return engine_.GetServices().application->QuitRequested() ? Turn::Quit : Turn::Ran;
}

// Repeats RunOnce and sleeps towards a moving deadline, `next`, not for a fixed time, so the work
// done in a frame shortens the sleep after it.
DesktopHost::Ended DesktopHost::Run(const std::function<bool()>& stop, long frames) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        Turn turn = RunOnce(stop);
        if (turn == Turn::Closed) return Ended::Closed;
        if (turn == Turn::Stopped) return Ended::Stopped;
        if (turn == Turn::Quit) return Ended::Quit;
        if (turn == Turn::Paused) {
            // A paused game does not run, as on a phone in the background; the window still redraws.
            SDL_WaitEventTimeout(nullptr, 16);
            continue;
        }
        // Vsync paces the frames when it is on; the game's frame rate caps them either way.
        int target = engine_.GetServices().application->TargetFrameRate();
        // A rate of 0 means no sleep here: vsync is on, the game set no rate, and
        // SDL_RenderPresent does the waiting.
        double rate = target > 0 ? target : (vsync_ ? 0 : kDefaultFrameRate);
        if (rate > 0) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            auto now = Clock::now();
            // A frame 30 ms late keeps its deadline, and the following ones shorten their sleep to
            // catch up. Beyond 50 ms, as after a pause, the debt is dropped, or a burst of unpaced
            // frames would follow.
            if (next < now - std::chrono::milliseconds(50)) next = now;  // too far behind: start afresh
            std::this_thread::sleep_until(next);
        } else {
            next = Clock::now();
        }
    }
    return Ended::Frames;
}

}  // namespace pelorin
