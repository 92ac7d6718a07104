#pragma once
// The desktop renderer as an engine system: after each frame's updates it draws the scene as it
// stands, without changing any of it. Meshes come first through the perspective camera, then
// the world through the main camera, then the canvases in their order. The painters write the
// frame down once; it is then played on the window's renderer, or on one software renderer per
// band of rows, each on its own thread, where only what changed since the last frame is drawn
// again (ChangedRegion). It draws only once a host has attached a target.
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/band_workers.h"
#include "backends/sdl/changed_region.h"
#include "backends/sdl/draw_context.h"
#include "backends/sdl/frame_ops.h"
#include "backends/sdl/letterbox.h"
#include "platform/engine_system.h"

struct SDL_Renderer;

namespace pelorin {

class Engine;
class FontLibrary;
class SpriteCache;
class TextRenderer;
class TextureSet;

struct RenderTarget {
    // One, or several software renderers drawing the same picture, each a band of its rows.
    std::vector<SDL_Renderer*> renderers;
    int width = 0, height = 0;  // the whole output; 0 asks the renderer (a window resizes)
    std::string spriteCacheDir;  // drawn sprites kept between runs; none when empty
    SDL_Surface* surface = nullptr;  // the pixels all renderers draw on, for a software frame
    // Each renderer's own view of those pixels (ARGB8888, as `surface`), so that it can be
    // pointed at other pixels of that size for a while; none when not given.
    std::vector<SDL_Surface*> bandSurfaces;
};

class SdlRenderSystem : public EngineSystem {
public:
    explicit SdlRenderSystem(Engine& engine);
    ~SdlRenderSystem() override;

    // `dataDir` holds art/ (and, optionally, fonts/).
    void Attach(const RenderTarget& target, const std::string& dataDir);
    // Frees every texture; call before the renderers go.
    void Detach();
    // The size a label takes, in layout units (the engine's text measure while attached).
    Vector2 MeasureText(const std::string& text, const std::string& font, float fontSize, float maxWidth);
    bool Attached() const { return !target_.renderers.empty(); }
    // How the band threads are started from the next Attach on (tests make it fail).
    void SetBandThreadStarter(BandWorkers::Starter start) {
        startBandThread_ = start ? std::move(start) : BandWorkers::Starter(&BandWorkers::StartSdlThread);
    }
    // Off: frames are only drawn by DrawFrame() (a headless run draws its last frame only).
    void SetDrawEveryFrame(bool on) { everyFrame_ = on; }
    // Frames drawn on a picture of our own (RenderTarget::surface): on, only what changed since
    // the last frame is drawn again; off, every frame is drawn whole.
    void SetRedrawChangesOnly(bool on) { changesOnly_ = on; }
    const ChangedRegion& Changes() const { return changes_; }
    // Draws the last frame's ops again, whole (tests compare it with what redrawing changes made).
    void RedrawWhole();
    // Whether the last frame was drawn whole.
    bool DrewWhole() const { return drewWhole_; }
    // Frames drawn since attached.
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

    void OnPhase(EnginePhase phase) override;
    void DrawFrame();

    // The letterbox of the last frame drawn, in output pixels.
    const Letterbox& LastLetterbox() const { return letterbox_; }
    const DrawStats& LastStats() const { return stats_; }
    SpriteCache* Sprites() { return sprites_.get(); }
    TextRenderer* Texts() { return texts_.get(); }
    FontLibrary* Fonts() { return fonts_.get(); }

private:
    void Play(int outW, int outH);
    // The picture drawn on, when plain blended copies may be drawn on it directly.
    SDL_Surface* DirectPixels() const;
    void PlayChanges();
    // Draws ops `which` of rectangle part `clip` into the kept picture, on band `band`'s renderer.
    void DrawKept(int band, const SDL_Rect& clip, const std::uint32_t* which, std::size_t count, bool direct);
    void CopyKept(const SDL_Rect& clip);

    Engine& engine_;
    RenderTarget target_;
    bool everyFrame_ = true;
    bool changesOnly_ = true;
    bool drewWhole_ = true;
    int outW_ = 0, outH_ = 0;  // the last frame's output size
    std::uint64_t framesDrawn_ = 0;
    ChangedRegion changes_;
    std::vector<std::uint64_t> pictures_;
    bool software_ = false;
    bool blendDirect_ = false;
    SDL_Surface* kept_ = nullptr;  // the bottom ops that stay put, drawn (see ChangedRegion)
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextureSet> textures_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<BandWorkers> workers_;
    BandWorkers::Starter startBandThread_ = &BandWorkers::StartSdlThread;
    FrameOps ops_;
    Letterbox letterbox_;
    DrawStats stats_;
};

}  // namespace pelorin
