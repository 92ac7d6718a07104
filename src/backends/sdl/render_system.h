#pragma once
// The desktop renderer as an engine system: after each frame's updates it draws the scene as it
// stands, without changing any of it. Meshes come first through the perspective camera, then
// the world through the main camera, then the canvases in their order. It draws only once a
// host has attached an SDL renderer.
#include <memory>
#include <string>

#include "backends/sdl/draw_context.h"
#include "backends/sdl/letterbox.h"
#include "platform/engine_system.h"

struct SDL_Renderer;

namespace pelorin {

class Engine;
class FontLibrary;
class SpriteCache;
class TextRenderer;

class SdlRenderSystem : public EngineSystem {
public:
    explicit SdlRenderSystem(Engine& engine);
    ~SdlRenderSystem() override;

    // `dataDir` holds art/ (and, optionally, fonts/).
    void Attach(SDL_Renderer* renderer, const std::string& dataDir);
    // Frees every texture; call before the renderer goes.
    void Detach();
    bool Attached() const { return renderer_ != nullptr; }
    // Off: frames are only drawn by DrawFrame() (a headless run draws its last frame only).
    void SetDrawEveryFrame(bool on) { everyFrame_ = on; }

    void OnPhase(EnginePhase phase) override;
    void DrawFrame();

    // The letterbox of the last frame drawn, in output pixels.
    const Letterbox& LastLetterbox() const { return letterbox_; }
    const DrawStats& LastStats() const { return stats_; }
    SpriteCache* Sprites() { return sprites_.get(); }
    TextRenderer* Texts() { return texts_.get(); }
    FontLibrary* Fonts() { return fonts_.get(); }

private:
    Engine& engine_;
    SDL_Renderer* renderer_ = nullptr;
    bool everyFrame_ = true;
    bool software_ = false;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> texts_;
    Letterbox letterbox_;
    DrawStats stats_;
};

}  // namespace pelorin
