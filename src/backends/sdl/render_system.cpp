#include "backends/sdl/render_system.h"

#include <SDL.h>

#include <filesystem>

#include "backends/sdl/font_library.h"
#include "backends/sdl/mesh_painter.h"
#include "backends/sdl/scene_drawables.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "backends/sdl/ui_painter.h"
#include "backends/sdl/world_painter.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace pelorin {

SdlRenderSystem::SdlRenderSystem(Engine& engine) : engine_(engine) {}

SdlRenderSystem::~SdlRenderSystem() { Detach(); }

void SdlRenderSystem::Attach(SDL_Renderer* renderer, const std::string& dataDir) {
    Detach();
    renderer_ = renderer;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string(info.name) == "software";
    fonts_ = std::make_unique<FontLibrary>(dataDir);
    sprites_ = std::make_unique<SpriteCache>(renderer, (std::filesystem::path(dataDir) / "art").string());
    texts_ = std::make_unique<TextRenderer>(renderer, *fonts_);
}

void SdlRenderSystem::Detach() {
    texts_.reset();
    sprites_.reset();
    fonts_.reset();
    renderer_ = nullptr;
}

void SdlRenderSystem::OnPhase(EnginePhase phase) {
    if (phase == EnginePhase::Render && everyFrame_ && renderer_) DrawFrame();
}

void SdlRenderSystem::DrawFrame() {
    if (!renderer_) return;
    const Screen& screen = engine_.GetServices().screen;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    letterbox_ = Letterbox::Fit(outW, outH, static_cast<float>(screen.width), static_cast<float>(screen.height));

    SceneDrawables scene = SceneDrawables::Collect(engine_);
    Camera* main = Camera::Main();
    Camera* perspective = main && !main->orthographic ? main : nullptr;
    for (Camera* c : scene.cameras)
        if (!perspective && !c->orthographic && c->IsActiveAndEnabled()) perspective = c;

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (letterbox_.width != outW || letterbox_.height != outH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars beside the picture
        SDL_RenderClear(renderer_);
    }
    SDL_Rect view{letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height};
    SDL_RenderSetClipRect(renderer_, &view);
    SDL_Color bg = DrawContext::ToSdl(main ? main->backgroundColor : Color::Black());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    DrawContext dc(renderer_, letterbox_, *sprites_, *texts_, *fonts_, software_);
    if (!scene.meshes.empty())
        if (Camera* c = perspective ? perspective : main)
            MeshPainter::Draw(dc, *c, scene.meshes, static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (main) WorldPainter::Draw(dc, *main, scene);
    UiPainter::Draw(dc, engine_, scene);

    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_ = dc.Stats();
    sprites_->EndFrame();
    texts_->EndFrame();
}

}  // namespace pelorin
