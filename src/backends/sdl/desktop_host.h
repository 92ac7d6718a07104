#pragma once
// The desktop around the engine: SDL's window (or, headless, a 720 x 1280 picture drawn by
// the software renderer with no video driver at all), the event pump that feeds the engine's
// pointer and keys, pause and resume when the window loses focus or is minimised, fullscreen
// on F11, screenshots on F12, and the real-time frame loop.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelorin {

class Engine;
class SdlRenderSystem;

struct HostOptions {
    bool window = true;  // false: draw offscreen, for screenshots of headless runs
    int width = 540, height = 960;
    bool vsync = true;
    std::string dataDir = "data";  // art and fonts
    std::string screenshotDir;     // where F12 puts its pictures
    std::string spriteCacheDir;    // drawn sprites kept between runs (SpriteDiskCache); none when empty
    std::string title = "Pelorin";
    int bands = 0;  // rows drawn side by side on this many threads; 0: up to two, as the machine has
};

class DesktopHost {
public:
    DesktopHost(Engine& engine, HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    enum class Ended { Closed, Stopped, Quit, Frames };
    // Frames in real time until the window closes, `stop` answers true, the game asks to quit,
    // or `frames` have gone by (paused ones too; below 0: no limit).
    Ended Run(const std::function<bool()>& stop, long frames = -1);

    enum class Turn { Ran, Paused, Closed, Stopped, Quit };
    // One turn of the loop without its pacing (a browser paces its own): the waiting events, then
    // a frame unless `stop` answers true or the game is paused.
    Turn RunOnce(const std::function<bool()>& stop = {});

    // Takes every waiting window event.
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    bool CloseRequested() const { return closeRequested_; }
    bool Paused() const { return paused_; }
    void ToggleFullscreen();

    // Draws the engine as it stands now, outside a frame.
    void DrawNow();
    void Present();
    // What was drawn last, as a PNG: the picture inside the letterbox bars.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Window points to the logical screen (origin lower-left, y up).
    void WindowToLogical(float x, float y, float& lx, float& ly) const;
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Seconds from the start of the process to the first frame shown; < 0 before it.
    double FirstFrameSeconds() const { return firstFrame_; }

private:
    void OpenWindow();
    void OpenOffscreen();
    bool MakeBands(int width, int height, int bands);
    void FreeBands();
    // The window's picture is drawn in software like the offscreen one, and what changed is
    // sent to a texture the window shows: kept pixels work there too.
    bool MakeWindowPicture();
    void ShowWindowPicture();
    void SetPaused(bool paused);
    void PointerAt(float windowX, float windowY, bool pixels01, int down);
    SDL_Rect PictureRect() const;

    Engine& engine_;
    HostOptions options_;
    bool ok_ = false;
    std::string error_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr;       // the window's own, showing windowPicture_
    SDL_Texture* windowPicture_ = nullptr;
    bool sendWhole_ = true;                        // the texture lost or new: all of it is sent
    std::uint64_t framesSent_ = 0;                 // the frame of the renderer's last sent
    SDL_Surface* surface_ = nullptr;              // the offscreen picture
    std::vector<SDL_Surface*> bandSurfaces_;       // its bands of rows, sharing its pixels
    std::vector<SDL_Renderer*> bandRenderers_;
    SdlRenderSystem* render_ = nullptr;
    bool vsync_ = false;
    bool closeRequested_ = false, focused_ = true, minimized_ = false, paused_ = false;
    bool screenshotRequested_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    double firstFrame_ = -1;
    bool resumed_ = true;  // the next frame is the first after a pause: one frame's time
    std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace pelorin
