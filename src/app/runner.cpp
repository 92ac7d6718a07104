#include "app/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "backends/sdl/desktop_host.h"
#include "backends/sdl/sprite_disk_cache.h"
#include "backends/sdl/sdl_audio_output.h"
#include "localization/application_language.h"
#include "platform/localization/localization.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/audio/audio_system.h"
#include "platform/sdk/file_event_tracker.h"
#include "platform/sdk/house_ad_network.h"
#include "platform/sqlite_preferences.h"
#include "challenge/game_manage.h"
#include "headless/bot_player.h"
#include "headless/challenge_bot.h"
#include "headless/challenge_stats.h"
#include "headless/panel_opener.h"
#include "challenge/add_money_input.h"
#include "scenes/free_flight_scene.h"
#include "scenes/hangar_scene.h"
#include "core/records/game_catalogue.h"
#include "scenes/challenge_scene.h"
#include "scenes/game_scenes.h"
#include "headless/run_stats.h"
#include "headless/run_summary.h"

#ifdef __EMSCRIPTEN__
#include "app/web_main_loop.h"
#endif

namespace pelorin::app {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// The first stop signal ends the run after the frame; a second one ends the process at once.
void OnSignal(int signal) {
    stopSignal = signal;
    std::signal(signal, SIG_DFL);
}

// Installs the stop handlers for the run and puts the old ones back afterwards.
class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = OnSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldInt_ {}, oldTerm_ {};
};

// Makes sure the save directory exists and takes files; the message says what is wrong.
bool PrepareSaveDirectory(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        error = "cannot create the save directory " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    // A name of its own, created new and never through a link: whatever already lies in the
    // directory (a link to some other file included) is left untouched.
    static std::atomic<unsigned> serial{0};
    fs::path probe = fs::path(dir) / (".pelorin-write-test-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(serial++) + "-" + std::to_string(std::time(nullptr)));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "the save directory " + dir + " is not writable: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// As if the player had left the game `seconds` earlier than the save says.
void MoveLastTimeOnlineBack(double seconds) {
    DateTime last = Helper::ParseUtcTimeString(PlayerData::_LastTimeOnline);
    DateTime now = Helper::GetUtcTime();
    if (last > now) last = now;
    PlayerData::_LastTimeOnline = DateTime::FromUnixSeconds(last.UnixSeconds() - seconds).ToSavedText();
    PlayerData::SaveLastTimeOnline();
}

// The game's own boot, before the first scene: the data tables, the language tables and the saved
// progress are read once, then the scenes are registered and the start-up scene is loaded. Bad
// data files stop the game with their message and exit code 2.
int BootGame(Engine& engine, const Options& options) {
    const Resources& resources = engine.GetServices().resources;
    if (std::string error = GameCatalogue::Load(resources); !error.empty()) {
        std::cerr << "pelorin: " << error << "\n";
        return 2;
    }
    if (std::string error = ApplicationLanguage::LoadLanguageTables(resources); !error.empty()) {
        std::cerr << "pelorin: " << error << "\n";
        return 2;
    }
    PlayerData::Load();
    if (!options.language.empty()) {
        const Localization& package = Localization::Instance();
        if (!package.IsSupported(options.language)) {
            std::string codes;
            for (const auto& l : package.GetSupportLanguages()) codes += (codes.empty() ? "" : ", ") + l.code;
            std::cerr << "pelorin: --language " << options.language << ": no such language (languages: " << codes
                      << ")\n";
            return 2;
        }
        PlayerData::DefaultLanguage = options.language;  // for this run only: nothing is saved
    }
    if (options.awaySeconds) MoveLastTimeOnlineBack(*options.awaySeconds);
    RegisterGameScenes(engine.Scenes());
    RunStats::Create(engine);
    ChallengeStats::Create(engine);
    if (options.bot) BotPlayer::Create(engine).keepsPlanes = options.botKeepsPlanes;
    addMoneyInput::SetEnabled(options.devKeys);
    // The hangar and free flight are scenes of their own, not panels of the board: they are
    // started straight away.
    bool ownScene = options.openPanel == HangarScene::Name || options.openPanel == FreeFlightScene::Name;
    if (!options.openPanel.empty() && !ownScene) PanelOpener::Create(engine, options.openPanel);
    // The panel asked for, not the lesson's cards over it.
    PlayerData::DeferFirstLesson = !options.openPanel.empty() && !ownScene;
    ChallengeScene::SetCourseSeed(options.seed);
    if (options.bot) ChallengeBot::Create(engine, !options.challenge);
    if (options.challenge) {
        // As the board hands over: the best plane flies, and the board pays a win when it is next opened.
        Preferences& store = *engine.GetServices().preferences;
        store.SetInt(gameManage::KeyPlaneNum, store.GetInt("AmmountCar", 1));
        PlayerData::HasFlightTime = true;
        engine.Scenes().LoadScene(GameScenes::SceneChallenge);
        return 0;
    }
    engine.Scenes().LoadScene(ownScene ? options.openPanel : std::string(GameScenes::SceneInit));
    return 0;
}

// One run of the game: the engine and, unless headless without a screenshot, the host around it.
struct Session {
    explicit Session(const Options& o) : options(o) {}
    Options options;
    Engine engine;
    std::unique_ptr<DesktopHost> host;
};

// Everything up to the first frame; an exit code when the run cannot start.
std::optional<int> Start(Session& session, const Boot& boot) {
    const Options& options = session.options;
    Engine& engine = session.engine;
    std::string saveDir = options.saveDir.empty() ? DefaultSaveDirectory() : options.saveDir;
    std::string error;
    if (!PrepareSaveDirectory(saveDir, error)) {
        std::cerr << "pelorin: " << error << "\n";
        return 1;
    }

    auto& services = engine.GetServices();
    // Headless time is simulated: real-time timers (offline time, boosts, refills) follow it too.
    // It starts on a whole second, as saved moments are written to the second: the same run then
    // gives the same result whenever it starts.
    if (options.headless)
        services.clock = std::make_unique<SteppedClock>(std::floor(SystemClock().UtcNowSeconds()),
                                                        [&engine] { return engine.UnscaledTime(); });
    services.random.Seed(options.seed);
    services.resources.SetDataDir(options.dataDir.empty() ? Resources::FindDataDir(options.executablePath)
                                                          : options.dataDir);
    std::string storeError;
    auto store = SqlitePreferences::Open((std::filesystem::path(saveDir) / "pelorin.db").string(), &storeError);
    if (!store) {
        std::cerr << "pelorin: " << (storeError.empty() ? "cannot open a save file in " + saveDir : storeError) << "\n";
        return 1;
    }
    services.preferences = std::move(store);
    if (options.safeAreaTop > 0) {
        Screen& screen = services.screen;
        screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height - options.safeAreaTop)};
    }
    HouseAdFill fill = HouseAdFill::Fill;
    if (!ParseHouseAdFill(options.ads, fill)) {
        std::cerr << "pelorin: --ads must be fill, no-fill or fail, not " << options.ads << "\n";
        return 2;
    }
    services.ads = std::make_unique<HouseAdNetwork>(fill);
    services.tracker = std::make_unique<FileEventTracker>((std::filesystem::path(saveDir) / "events.jsonl").string(),
                                                          *services.clock);

    std::unique_ptr<DesktopHost>& host = session.host;
    if (!options.headless || !options.screenshot.empty()) {
        HostOptions window;
        window.window = !options.headless;
        window.dataDir = services.resources.DataDir();
        window.screenshotDir = (std::filesystem::path(saveDir) / "screenshots").string();
        window.spriteCacheDir = SpriteDiskCache::DefaultDirectory();
        host = std::make_unique<DesktopHost>(engine, window);
        if (!host->Ok()) {
            if (options.headless)
                std::cerr << "pelorin: cannot draw the screenshot: " << host->Error() << "\n";
            else
                std::cerr << "pelorin: " << host->Error() << ".\nWithout a display the game runs headless, e.g.:\n"
                          << "  pelorin --headless --seconds 60 --save-dir \"$(mktemp -d)\"\n"
                          << "  pelorin --headless --frames 120 --screenshot shot.png --save-dir \"$(mktemp -d)\"\n";
            return 1;
        }
    }
    // Headless runs keep quiet, but still know how long each clip lasts.
    SdlAudioOutput::Options sound;
    sound.soundsDir = services.resources.PathOf("sounds");
    sound.openDevice = !options.headless;
    engine.System<AudioSystem>().UseOutput<SdlAudioOutput>(sound);
    if (boot) {
        boot(engine);
    } else if (int rc = BootGame(engine, options); rc != 0) {
        return rc;
    }
    return std::nullopt;
}

// Everything after the last frame: the screenshot, leaving the game, the run's summary; the exit code.
int Finish(Session& session, const char* ended) {
    const Options& options = session.options;
    Engine& engine = session.engine;
    std::unique_ptr<DesktopHost>& host = session.host;
    if (stopSignal) {
        ended = "signal";
        Log::Info(std::string("pelorin: stopping on ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
    }
    bool shotFailed = false;
    if (host && !options.screenshot.empty()) {
        host->DrawNow();
        std::string shotError;
        if (!host->SaveScreenshot(options.screenshot, shotError)) {
            std::cerr << "pelorin: the screenshot was not saved: " << shotError << "\n";
            shotFailed = true;
        }
    }
    // Leaving the game, whatever the way: the same pause the phone sends when the app goes away
    // (once: a window in the background has sent it already).
    if (!host || !host->Paused()) engine.SendApplicationPause(true);
    engine.SendApplicationQuit();
    std::cout << RunSummary::Collect(engine).ToJson(ended) << std::endl;
    const auto* opener = engine.FindObjectOfType<PanelOpener>();
    if (opener && opener->GaveUp()) return 2;
    return shotFailed ? 1 : 0;
}

}  // namespace

int Run(const Options& options, const Boot& boot) {
    StopSignals signals;
    auto session = std::make_unique<Session>(options);
    if (std::optional<int> rc = Start(*session, boot)) return *rc;
    Engine& engine = session->engine;
    auto& services = engine.GetServices();
    DesktopHost* host = session->host.get();

    // A run with a length goes as fast as it can; one without runs in real time until stopped.
    const double dt = 1.0 / 60.0;
    bool bounded = options.frames || options.seconds;
    long frames = options.frames.value_or(0);
    if (options.seconds) frames = static_cast<long>(*options.seconds * 60.0 + 0.5);
    auto next = std::chrono::steady_clock::now();
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dt));
    const char* ended = "frames";
#ifdef __EMSCRIPTEN__
    // The browser runs the frames from here on; the session lives as long as the page.
    if (!options.headless) {
        std::shared_ptr<Session> page = std::move(session);
        WebMainLoop::Start(page->engine, *host, bounded ? frames : -1, [page](const char* why) { Finish(*page, why); });
        return 0;
    }
#endif
    if (!options.headless) {
        switch (host->Run([] { return stopSignal != 0; }, bounded ? frames : -1)) {
            case DesktopHost::Ended::Closed: ended = "closed"; break;
            case DesktopHost::Ended::Quit: ended = "quit"; break;
            default: break;
        }
        bounded = true;  // the window ran the frames; the loop below is for headless runs
        frames = 0;
    }
    for (long i = 0; !bounded || i < frames; ++i) {
        if (stopSignal) break;
        engine.Tick(dt);
        if (services.application->QuitRequested()) {
            ended = "quit";
            break;
        }
        if (!bounded) {
            next += period;
            auto now = std::chrono::steady_clock::now();
            if (now > next + 5 * period) next = now;  // after a stall, no burst of frames to catch up
            std::this_thread::sleep_until(next);
        }
    }
    return Finish(*session, ended);
}

}  // namespace pelorin::app
