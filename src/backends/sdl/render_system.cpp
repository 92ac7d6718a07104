#include "backends/sdl/render_system.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "backends/sdl/band_workers.h"
#include "backends/sdl/font_library.h"
#include "backends/sdl/mesh_painter.h"
#include "backends/sdl/pixel_blend.h"
#include "backends/sdl/scene_drawables.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "backends/sdl/texture_set.h"
#include "backends/sdl/ui_painter.h"
#include "backends/sdl/world_painter.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace pelorin {

SdlRenderSystem::SdlRenderSystem(Engine& engine) : engine_(engine) {}

SdlRenderSystem::~SdlRenderSystem() { Detach(); }

void SdlRenderSystem::Attach(const RenderTarget& target, const std::string& dataDir) {
    Detach();
    if (target.renderers.empty()) return;
    target_ = target;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(target_.renderers[0], &info) == 0 && info.name &&
                std::string(info.name) == "software";
    SDL_HasMMX();  // the blitters' look at the processor, made once before any band thread runs
    blendDirect_ = software_ && target_.surface && PixelBlend::AgreesWithSdl();
    // One more picture the frame's size, for the bottom ops; without it all is drawn from scratch.
    SDL_Surface* s = target_.surface;
    if (software_ && s && target_.bandSurfaces.size() == target_.renderers.size()) {
        bool alike = s->format->format == SDL_PIXELFORMAT_ARGB8888;
        for (SDL_Surface* b : target_.bandSurfaces)
            alike &= b && b->pixels == s->pixels && b->pitch == s->pitch && b->w == s->w && b->h == s->h &&
                     b->format->format == s->format->format;
        if (alike) kept_ = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (kept_ && kept_->pitch != s->pitch) {
            SDL_FreeSurface(kept_);
            kept_ = nullptr;
        }
    }
    changes_.SetKeeping(kept_ != nullptr);
    fonts_ = std::make_unique<FontLibrary>(dataDir);
    textures_ = std::make_unique<TextureSet>(target_.renderers);
    sprites_ = std::make_unique<SpriteCache>(*textures_, (std::filesystem::path(dataDir) / "art").string(),
                                             target.spriteCacheDir);
    texts_ = std::make_unique<TextRenderer>(*textures_, *fonts_);
    engine_.GetServices().measureText = [this](const std::string& text, const std::string& font, float fontSize,
                                               float maxWidth) { return MeasureText(text, font, fontSize, maxWidth); };
    if (target_.renderers.size() > 1)
        workers_ = std::make_unique<BandWorkers>(static_cast<int>(target_.renderers.size()) - 1, startBandThread_);
}

void SdlRenderSystem::Detach() {
    engine_.GetServices().measureText = nullptr;
    workers_.reset();
    changes_.Reset();
    changes_.SetKeeping(false);
    if (kept_) SDL_FreeSurface(kept_);
    kept_ = nullptr;
    texts_.reset();
    sprites_.reset();
    textures_.reset();
    fonts_.reset();
    ops_.Clear();
    target_ = {};
    framesDrawn_ = 0;
}

// Measured as the interface draws labels: at a quantised pixel size, scaled to the size asked for.
Vector2 SdlRenderSystem::MeasureText(const std::string& text, const std::string& font, float fontSize,
                                     float maxWidth) {
    if (!texts_ || !(fontSize > 0)) return TextMeasure::Estimate(text, fontSize, maxWidth);
    TextStyle style;
    style.font = font;
    style.pixelSize = TextRenderer::QuantizeSize(fontSize);
    const float k = fontSize / static_cast<float>(style.pixelSize);
    style.wrapWidth = maxWidth > 0 ? std::max(1, static_cast<int>(maxWidth / k)) : 0;
    const TextImage* image = texts_->Get(text, style);
    if (!image) return TextMeasure::Estimate(text, fontSize, maxWidth);
    return {static_cast<float>(image->width) * k, static_cast<float>(image->height) * k};
}

void SdlRenderSystem::OnPhase(EnginePhase phase) {
    if (phase == EnginePhase::Render && everyFrame_ && Attached()) DrawFrame();
}

void SdlRenderSystem::DrawFrame() {
    if (!Attached()) return;
    engine_.PrepareToDraw();
    const Screen& screen = engine_.GetServices().screen;
    int outW = target_.width, outH = target_.height;
    if (outW <= 0 || outH <= 0) SDL_GetRendererOutputSize(target_.renderers[0], &outW, &outH);
    outW_ = outW;
    outH_ = outH;
    ++framesDrawn_;
    letterbox_ = Letterbox::Fit(outW, outH, static_cast<float>(screen.width), static_cast<float>(screen.height));

    if (workers_) workers_->WakeSoon();  // they wake while the frame is written down
    SceneDrawables scene = SceneDrawables::Collect(engine_);
    Camera* main = Camera::Main();
    Camera* perspective = main && !main->orthographic ? main : nullptr;
    for (Camera* c : scene.cameras)
        if (!perspective && !c->orthographic && c->IsActiveAndEnabled()) perspective = c;

    ops_.Clear();
    ops_.Fill({letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height},
              DrawContext::ToSdl(main ? main->backgroundColor : Color::Black()));
    DrawContext dc(ops_, letterbox_, *sprites_, *texts_, *fonts_, software_);
    if (!scene.meshes.empty())
        if (Camera* c = perspective ? perspective : main)
            MeshPainter::Draw(dc, *c, scene.meshes, static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (main) WorldPainter::Draw(dc, *main, scene);
    UiPainter::Draw(dc, engine_, scene);
    stats_ = dc.Stats();

    ops_.DropHiddenFill();

    // A picture of our own keeps its pixels between frames; a window's renderer is drawn whole.
    const bool tracked = target_.surface != nullptr;
    drewWhole_ = true;
    if (tracked) {
        pictures_.resize(ops_.Size());
        for (std::size_t i = 0; i < ops_.Size(); ++i) pictures_[i] = textures_->PictureOf(ops_.TextureOf(i));
        changes_.Update(ops_, pictures_, outW, outH, {letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height},
                        !changesOnly_);
        drewWhole_ = changes_.Whole();
    }
    if (drewWhole_)
        Play(outW, outH);
    else
        PlayChanges();
    sprites_->EndFrame();
    texts_->EndFrame();
    textures_->EndFrame();
}

void SdlRenderSystem::DrawKept(int band, const SDL_Rect& clip, const std::uint32_t* which, std::size_t count,
                               bool direct) {
    // The band's renderer draws on its view of the frame: pointed at the kept picture meanwhile.
    SDL_Surface* view = target_.bandSurfaces[band];
    void* frame = view->pixels;
    view->pixels = kept_->pixels;
    ops_.PlayClipped(target_.renderers[band], band, clip, which, count, *textures_, direct ? kept_ : nullptr);
    view->pixels = frame;
}

void SdlRenderSystem::CopyKept(const SDL_Rect& clip) {
    SDL_Surface* s = target_.surface;
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + clip.x * 4,
                    static_cast<const Uint8*>(kept_->pixels) + y * kept_->pitch + clip.x * 4,
                    static_cast<std::size_t>(clip.w) * 4);
}

SDL_Surface* SdlRenderSystem::DirectPixels() const {
    SDL_Surface* s = target_.surface;
    return software_ && s && s->format->format == SDL_PIXELFORMAT_ARGB8888 && blendDirect_ ? s : nullptr;
}

void SdlRenderSystem::RedrawWhole() {
    if (Attached() && outW_ > 0 && outH_ > 0) Play(outW_, outH_);
}

void SdlRenderSystem::Play(int outW, int outH) {
    auto& rs = target_.renderers;
    // The bars beside the picture stay black: nothing is drawn outside it.
    const SDL_Rect picture{letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height};
    if (letterbox_.width != outW || letterbox_.height != outH) {
        SDL_RenderSetClipRect(rs[0], nullptr);
        SDL_SetRenderDrawColor(rs[0], 0, 0, 0, 255);
        SDL_RenderClear(rs[0]);
        SDL_RenderFlush(rs[0]);  // before the other bands draw over it
    }
    SDL_Surface* direct = DirectPixels();
    int bands = workers_ ? workers_->Bands() : 1;  // a renderer whose thread never started is left idle
    if (bands == 1) {
        ops_.Play(rs[0], 0, picture, *textures_, direct);
        return;
    }
    // Bands: each renderer owns its rows and its textures, so they draw side by side, cut where
    // the work is halved (the board and the HUD are not spread evenly down the screen).
    std::vector<int> first = ops_.Split(outH, bands);
    auto end = [&](std::size_t i) { return i + 1 < first.size() ? first[i + 1] : outH; };
    workers_->Run([&](int band) {
        if (band >= static_cast<int>(first.size())) return;
        SDL_Rect rows{0, first[band], outW, end(band) - first[band]}, clip;
        if (SDL_IntersectRect(&rows, &picture, &clip)) ops_.Play(rs[band], band, clip, *textures_, direct);
    });
}

void SdlRenderSystem::PlayChanges() {
    auto& rs = target_.renderers;
    const int outH = target_.height;
    SDL_Surface* direct = DirectPixels();
    int bands = workers_ ? workers_->Bands() : 1;
    // Cut where the work to redraw is halved, or as a whole frame is when an op SDL draws
    // differently clipped is among it (it must be cut at the same rows).
    std::vector<int> first = bands > 1 ? changes_.Split(bands) : std::vector<int>{0};
    if (first.empty()) first = ops_.Split(outH, bands);
    auto end = [&](std::size_t i) { return i + 1 < first.size() ? first[i + 1] : outH; };
    auto job = [&](int band) {
        if (band >= static_cast<int>(first.size())) return;
        const SDL_Rect rows{0, first[band], target_.width, end(band) - first[band]};
        for (std::size_t k = 0; k < changes_.Count(); ++k) {
            SDL_Rect clip;
            if (!SDL_IntersectRect(&rows, &changes_.Rect(k), &clip)) continue;
            const std::uint32_t* which = changes_.OpsOf(k);
            std::size_t count = changes_.OpCount(k);
            // The kept ops come from the kept picture (drawn there first where it is out of date).
            if (const std::size_t kept = kept_ ? changes_.KeptIn(k) : 0) {
                if (changes_.RefreshKept(k)) DrawKept(band, clip, which, kept, direct != nullptr);
                CopyKept(clip);
                which += kept;
                count -= kept;
            }
            ops_.PlayClipped(rs[band], band, clip, which, count, *textures_, direct);
        }
    };
    if (bands == 1)
        job(0);
    else
        workers_->Run(job);
}

}  // namespace pelorin
