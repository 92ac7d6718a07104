// What drawing costs on the desktop backend with SDL's software renderer (no graphics card
// needed) at the full 720 x 1280. BM_RenderMainScene draws the real main scene at its busiest:
// the largest board of the highest player level, a plane on every cell in use, every flight slot
// flying, and laps paying coins with their texts and bursts. BM_RenderSyntheticScene draws a
// hand-made scene with more of everything (30 cells, 30 planes with trails), to see the painters
// under a heavier load than the game makes. Frames are drawn as the game draws them, in bands of
// rows on up to two threads, only what changed since the last frame drawn again (redrawn_share:
// the share of the frame's pixels drawn, on average); the target for the main scene is 1.2 ms a
// frame on 2 cores (run it under `taskset -c 0,1`). Also reported: the time from process start
// to the first frame drawn, and peak memory. BM_FullFrameCopy and BM_FirstFrameFloor are the
// floors to read them against.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "backends/sdl/desktop_host.h"
#include "backends/sdl/process_clock.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/sprite_cache.h"
#include "board/game_manager.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "persistence/player_data.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "core/records/game_catalogue.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_layout.h"
#include "testkit/test_world.h"

namespace {

using namespace pelorin;

double PeakRssMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

std::string PlaneName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "plane_%02d", level);
    return name;
}

Vector3 OnTrack(float t) { return {2.9f * std::cos(t), 1.6f + 1.1f * std::sin(t), 0}; }

RectTransform& Place(SceneObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rt = RectTransform::Of(*SceneObject::Create("Ui", parent));
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return rt;
}

struct BusyScene {
    std::vector<SpriteRenderer*> flying;
    std::vector<ParticleEffect*> effects;
    std::vector<WorldText*> coins;

    explicit BusyScene(Engine& engine) {
        engine.Build([&] { Make(); });
    }

    void Make() {
        SceneObject* camObj = SceneObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camObj->GetTransform().SetPosition({0, 0, -10});
        camObj->AddComponent<Camera>().orthographicSize = 6.4f;

        auto sprite = [](const std::string& name, Vector3 at, Vector2 size, int order) -> SpriteRenderer& {
            auto& s = SceneObject::Create(name)->AddComponent<SpriteRenderer>();
            s.sprite = name;
            s.size = size;
            s.sortingOrder = order;
            s.GetTransform().SetPosition(at);
            return s;
        };
        sprite("background", {0, 0, 0}, {7.2f, 12.8f}, -100);
        sprite("flight_line", {0, -0.6f, 0}, {6, 0.9f}, -5);
        sprite("end_line", {2.9f, 1.6f, 0}, {1.2f, 0.12f}, -4);
        for (int i = 0; i < 30; ++i) {  // the board: 5 x 6 cells, a plane on each
            Vector3 at{-2.6f + (i % 5) * 1.3f, -1.8f - (i / 5) * 0.75f, 0};
            sprite("cell", at, {1.2f, 1.2f}, 0);
            sprite(PlaneName(i + 1), at + Vector3{0, 0.1f, 0}, {1.1f, 1.1f}, 10 + i);
        }
        auto& track = SceneObject::Create("Track")->AddComponent<LineRenderer>();
        for (int i = 0; i < 48; ++i) track.points.push_back(OnTrack(i * 2 * kPi / 48));
        track.loop = true;
        track.width = 0.06f;
        track.dashLength = 0.2f;
        track.gapLength = 0.15f;
        track.color = {1, 1, 1, 0.6f};
        for (int i = 0; i < 30; ++i) {  // 30 planes in flight, each with its trail
            auto& s = sprite(PlaneName(i % 40 + 1), OnTrack(i * 0.2f), {0.8f, 0.8f}, 100 + i);
            flying.push_back(&s);
            auto& trail = SceneObject::Create("Trail", &s.GetObject())->AddComponent<ParticleEffect>();
            trail.emissionRate = 30;
            trail.lifetime = 0.4f;
            trail.speed = 0.2f;
            trail.size = 0.12f;
            trail.looping = true;
            trail.startColor = {1, 0.9f, 0.5f, 0.8f};
            effects.push_back(&trail);
        }
        for (int i = 0; i < 10; ++i) {
            auto& t = SceneObject::Create("Coins")->AddComponent<WorldText>();
            t.text = "+" + std::to_string(120 + i * 37) + "K";
            t.size = 0.35f;
            t.color = {1, 0.85f, 0.2f, 1};
            t.sortingOrder = 200;
            t.GetTransform().SetPosition({-2.5f + i * 0.55f, 2.9f + (i % 3) * 0.3f, 0});
            coins.push_back(&t);
        }
        for (int i = 0; i < 3; ++i) {
            auto& fx = SceneObject::Create("Burst")->AddComponent<ParticleEffect>();
            fx.GetTransform().SetPosition({-2.0f + i * 2, 0.5f, 0});
            fx.burstCount = 40;
            fx.lifetime = 1.5f;
            fx.speed = 1.5f;
            fx.size = 0.15f;
            fx.looping = true;
            fx.duration = 1.5f;
            fx.startColor = {1, 0.8f, 0.1f, 1};
            effects.push_back(&fx);
        }

        SceneObject* canvas = SceneObject::Create("Hud");
        canvas->AddComponent<Canvas>();
        auto image = [](RectTransform& rt, const std::string& name) -> Image& {
            auto& i = rt.GetObject().AddComponent<Image>();
            i.sprite = name;
            return i;
        };
        auto text = [](RectTransform& rt, const std::string& s, float size) -> Text& {
            auto& t = rt.GetObject().AddComponent<Text>();
            t.text = s;
            t.fontSize = size;
            return t;
        };
        RectTransform& top = Place(canvas, {0.5f, 1}, {0, -70}, {720, 140});
        image(top, "hud_top_bar");
        const char* counters[] = {"icon_coin", "icon_diamond", "icon_coca"};
        const char* amounts[] = {"12.5M", "340", "18"};
        for (int i = 0; i < 3; ++i) {
            RectTransform& c = Place(canvas, {0, 1}, {130.0f + i * 230, -50}, {200, 56});
            image(c, "hud_counter");
            image(Place(&c.GetObject(), {0, 0.5f}, {0, 0}, {64, 64}), counters[i]);
            text(Place(&c.GetObject(), {0.5f, 0.5f}, {16, 0}, {140, 50}), amounts[i], 30);
        }
        RectTransform& exp = Place(canvas, {0.5f, 1}, {0, -115}, {320, 44});
        image(exp, "hud_exp_bar_bg");
        Image& fill = image(Place(&exp.GetObject(), {0.5f, 0.5f}, {0, 0}, {320, 44}), "hud_exp_bar_fill");
        fill.fillMethod = ImageFill::Horizontal;
        fill.fillAmount = 0.62f;
        const char* icons[] = {"icon_shop", "icon_wheel", "icon_mission", "icon_settings", "icon_speedup"};
        for (int i = 0; i < 5; ++i) {
            RectTransform& b = Place(canvas, {0, 0}, {80.0f + i * 140, 70}, {112, 112});
            image(b, "button_round");
            b.GetObject().AddComponent<Button>().pressedSprite = "button_round_pressed";
            image(Place(&b.GetObject(), {0.5f, 0.5f}, {0, 4}, {72, 72}), icons[i]);
        }
        RectTransform& reward = Place(canvas, {1, 0.5f}, {-90, 120}, {150, 150});
        image(reward, "reward_button");
        Image& timer = image(Place(&reward.GetObject(), {0.5f, 0.5f}, {0, 0}, {150, 150}), "");
        timer.color = {0, 0, 0, 0.35f};
        timer.fillMethod = ImageFill::Radial;
        timer.fillAmount = 0.4f;
        text(Place(canvas, {0.5f, 1}, {0, -170}, {600, 50}), "Level 12  \xe7\xad\x89\xe7\xba\xa7  \xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x88\xd9\x89", 30);
    }

    // Moves the flying planes and ages the particles, as a frame of play would; `speed` 4.5 is
    // the speed-up boost.
    void Advance(int frame, float speed = 1) {
        for (std::size_t i = 0; i < flying.size(); ++i) {
            float t = i * 0.2f + frame * 0.01f * speed;
            Transform& tr = flying[i]->GetTransform();
            tr.SetPosition(OnTrack(t));
            tr.SetEulerAngles({0, 0, t * kRad2Deg});
        }
        for (ParticleEffect* e : effects) e->Simulate(1.0f / 60);
    }
};

// Drawn sprites are kept here between the benchmarks (as the game keeps them in the user's
// cache directory between runs); made fresh for each run of the program, never the real one.
const std::string& SpriteCacheDir() {
    static const struct Dir {
        std::string path;
        Dir() {
            std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-bench-sprites-XXXXXX").string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Dir() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } dir;
    return dir.path;
}

HostOptions Offscreen(int bands = 0) {
    HostOptions o;
    o.bands = bands;
    o.window = false;
    o.dataDir = PELORIN_DATA_DIR;
    o.spriteCacheDir = SpriteCacheDir();
    return o;
}

// Process start to the first frame drawn: measured once, by whichever benchmark runs first.
double startToFirstFrame = -1;

void NoteFirstFrame() {
    if (startToFirstFrame < 0) startToFirstFrame = pelorin::ProcessClock::SecondsSinceStart();
}

// What the frames cost once warm: SVG drawings per frame (the sprite cache at work), what the
// last frame held, and the process figures.
void ReportFrames(benchmark::State& state, DesktopHost& host, SdlRenderSystem& render, int drawnBefore,
                  double redrawn) {
    if (const char* shot = std::getenv("PELORIN_BENCH_SHOT")) {  // to look at what is measured
        std::string error;
        if (!host.SaveScreenshot(shot, error)) std::fprintf(stderr, "%s\n", error.c_str());
    }
    state.counters["svg_draws_per_frame"] =
        static_cast<double>(render.Sprites()->Rasterized() - drawnBefore) / std::max<std::int64_t>(1, state.iterations());
    const DrawStats& s = render.LastStats();
    state.counters["sprites"] = s.sprites;
    state.counters["images"] = s.images;
    state.counters["texts"] = s.texts;
    state.counters["particles"] = s.particles;
    // The share of the frame's pixels drawn again, on average: the rest kept from the frame before.
    state.counters["redrawn_share"] = redrawn / std::max<std::int64_t>(1, state.iterations());
    state.counters["start_to_first_frame_ms"] = startToFirstFrame * 1000;
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

// The game's boot as the binary runs it, on a save made for the busiest board: the highest
// player level, every cell in use holding a plane (high levels, all different) and as many of
// them flying as there are slots. Answers what went wrong, or the empty text.
std::string BootBusyMainScene(testing::TestWorld& world) {
    Engine& engine = world.GetEngine();
    const Resources& resources = engine.GetServices().resources;
    if (std::string error = bench::LoadGameTables(resources); !error.empty()) return error;
    PlayerData::Load();
    const GameCatalogue::Tables tables = GameCatalogue::GetTables();
    PlayerData::Level = tables.levels->GetMaxLevel();
    PlayerData::SaveLevel();
    const int cells = tables.levels->GetMaxItemWithLevel(PlayerData::Level);
    const int slots = tables.levels->GetMaxItemInPlayWithLevel(PlayerData::Level);
    const int topPlane = tables.planes->GetMaxLevel();
    int placed = 0;
    for (int x = 0; x < SceneLayout::MaxColumn; ++x)
        for (int y = 0; y < SceneLayout::MaxRow; ++y) {
            const int level = std::max(1, topPlane - placed);
            PlayerData::SaveItemStatic(level, x, y);
            if (placed < slots) PlayerData::SaveItemMoving(level, x, y);
            ++placed;
        }
    RegisterGameScenes(engine.Scenes());
    engine.Scenes().LoadScene(GameScenes::SceneInit);
    world.StepSeconds(2);  // the main scene opens behind the loading panel, which then fades out
    if (engine.Scenes().ActiveSceneName() != GameScenes::SceneDev) return "the main scene did not open";
    GameManager& board = *GameManager::Instance.Get();
    int onBoard = 0;
    for (int x = 0; x < board._Column; ++x)
        for (int y = 0; y < board._Row; ++y) onBoard += board.GetNodeInGrid(x, y) != nullptr;
    if (board._MaxNodeActive != cells || onBoard != cells) return "the board is not full";
    if (board._NumberBaseActive != slots || board._MaxBaseActive != slots) return "not every flight slot flies";
    return {};
}

// state.range(0): threads drawing bands of rows (0: as many as the host picks, up to two).
void BM_RenderMainScene(benchmark::State& state) {
    testing::TestWorld world;
    DesktopHost host(world.GetEngine(), Offscreen(static_cast<int>(state.range(0))));
    if (!host.Ok()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    if (std::string error = BootBusyMainScene(world); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    host.DrawNow();  // the scene's first frame: most pictures and labels are made here
    NoteFirstFrame();
    // Ten seconds of play: the planes are spread round the track and the laps have begun to pay,
    // so coin texts, gold bursts and the end line's shake are on screen.
    world.StepSeconds(10.0);
    host.DrawNow();  // the rest of the pictures are made here, before timing
    for (int i = 0; i < 5; ++i) {
        world.Step();
        host.DrawNow();
    }

    auto* render = world.GetEngine().FindSystem<SdlRenderSystem>();
    const int drawnBefore = render->Sprites()->Rasterized();
    double redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Step();  // a frame of play; only its drawing is timed
        state.ResumeTiming();
        host.DrawNow();
        redrawn += render->Changes().Fraction();
    }
    ReportFrames(state, host, *render, drawnBefore, redrawn);
}
BENCHMARK(BM_RenderMainScene)
    ->ArgNames({"threads"})
    ->Arg(0)  // the default: what the game and the screenshots use
    ->Arg(1)  // one thread, for comparison
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// state.range(0): threads drawing bands of rows (0: as many as the host picks, up to two);
// state.range(1): how fast the planes fly, in tenths (45: the speed-up boost).
void BM_RenderSyntheticScene(benchmark::State& state) {
    testing::TestWorld world;
    DesktopHost host(world.GetEngine(), Offscreen(static_cast<int>(state.range(0))));
    if (!host.Ok()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    BusyScene scene(world.GetEngine());
    for (int i = 0; i < 60; ++i) scene.Advance(i);
    world.Step();
    host.DrawNow();  // the pictures and labels are made here, before timing
    NoteFirstFrame();
    for (int i = 0; i < 5; ++i) host.DrawNow();

    int frame = 60;
    const float speed = state.range(1) / 10.0f;
    auto* render = world.GetEngine().FindSystem<SdlRenderSystem>();
    const int drawnBefore = render->Sprites()->Rasterized();
    double redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Advance(frame++, speed);
        state.ResumeTiming();
        host.DrawNow();
        redrawn += render->Changes().Fraction();
    }
    ReportFrames(state, host, *render, drawnBefore, redrawn);
}
BENCHMARK(BM_RenderSyntheticScene)
    ->ArgNames({"threads", "speed"})
    ->Args({0, 10})   // the default: what the game and the screenshots use
    ->Args({1, 10})   // one thread, for comparison
    ->Args({0, 45})   // planes under the speed-up boost turn faster
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The first frame from nothing but the kept sprite pictures (the cache warm, as on every start
// after the first): fonts opened, sprites read back, labels made.
void BM_FirstFrameCold(benchmark::State& state) {
    {  // the first start ever: fills the sprite cache
        testing::TestWorld world;
        DesktopHost host(world.GetEngine(), Offscreen());
        BusyScene scene(world.GetEngine());
        world.Step();
        host.DrawNow();
    }
    for (auto _ : state) {
        testing::TestWorld world;
        DesktopHost host(world.GetEngine(), Offscreen());
        BusyScene scene(world.GetEngine());
        world.Step();
        host.DrawNow();
        NoteFirstFrame();
    }
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_FirstFrameCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Writing a 720 x 1280 screenshot of a busy frame (state.range(0) = 1), beside SDL_image's PNG
// writer on the same pixels (0), which the game used before.
void BM_SaveScreenshot(benchmark::State& state) {
    testing::TestWorld world;
    DesktopHost host(world.GetEngine(), Offscreen());
    BusyScene scene(world.GetEngine());
    world.Step();
    host.DrawNow();
    const std::string path = SpriteCacheDir() + "/shot.png";
    std::string error;
    SDL_Surface* pixels = nullptr;
    if (state.range(0) == 0) {
        if (!host.SaveScreenshot(path, error)) state.SkipWithError(error.c_str());
        SDL_Surface* read = IMG_Load(path.c_str());
        pixels = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        if (read) SDL_FreeSurface(read);
    }
    for (auto _ : state) {
        bool ok = state.range(0) ? host.SaveScreenshot(path, error) : pixels && IMG_SavePNG(pixels, path.c_str()) == 0;
        if (!ok) state.SkipWithError("the screenshot was not written");
    }
    std::error_code ec;
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path, ec)) / 1024;
    if (pixels) SDL_FreeSurface(pixels);
}
BENCHMARK(BM_SaveScreenshot)->ArgNames({"own_writer"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its floor: a trivial SDL program's first picture the same size — a software renderer made,
// the screen filled and one picture copied over it, the pixels read back.
void BM_FirstFrameFloor(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
        SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(art, nullptr, 0x80FF8000u);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, art);
        SDL_SetRenderDrawColor(r, 40, 90, 200, 255);
        SDL_RenderClear(r);
        SDL_Rect at{232, 512, 256, 256};
        SDL_RenderCopy(r, t, nullptr, &at);
        std::vector<unsigned char> pixels(720 * 1280 * 3);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), 720 * 3);
        benchmark::DoNotOptimize(pixels.data());
        SDL_DestroyTexture(t);
        SDL_FreeSurface(art);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(screen);
    }
}
BENCHMARK(BM_FirstFrameFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The floor of a drawn frame: one full-frame opaque copy at 720 x 1280 with the software
// renderer, on one thread.
void BM_FullFrameCopy(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(art, nullptr, 0xFF2050A0u);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, art);
    for (auto _ : state) {
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderFlush(r);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_DestroyTexture(t);
    SDL_FreeSurface(art);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
