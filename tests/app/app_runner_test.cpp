// A whole headless run in this process: the loop, the stop on a signal through the
// application pause, and the save directory checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <fstream>

#include "app/runner.h"
#include "testkit/temp_dir.h"
#include "testkit/without_file_override.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/localization/localization.h"
#include "platform/sqlite_preferences.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory, named after this suite.
class TempDir : public testing::TempDir {
public:
    TempDir() : testing::TempDir("pelorin-app") {}
};

// Counts frames and what the application tells it; may raise a signal in a chosen frame.
struct Watcher : Component {
    int* updates;
    std::vector<std::string>* events;
    int signalAtFrame = -1;
    int signal = SIGTERM;
    Watcher(int* u, std::vector<std::string>* e) : updates(u), events(e) {}
    void Update() override {
        ++*updates;
        if (*updates == signalAtFrame) std::raise(signal);
    }
    void OnApplicationPause(bool paused) override {
        events->push_back(paused ? "pause" : "resume");
        if (paused) Engine::Current().GetServices().preferences->SetString("paused at", std::to_string(*updates));
    }
    void OnApplicationQuit() override { events->push_back("quit"); }
};

app::Options Headless(const TempDir& dir) {
    app::Options o;
    o.headless = true;
    o.saveDir = dir.String();
    o.dataDir = PELORIN_DATA_DIR;  // the game's boot reads the data files
    return o;
}

TEST(AppRunner, RunsTheFramesAskedFor) {
    TempDir dir;
    int updates = 0;
    std::vector<std::string> events;
    app::Options o = Headless(dir);
    o.frames = 25;
    int rc = app::Run(o, [&](Engine& e) {
        SceneObject::Create("watcher")->AddComponent<Watcher>(&updates, &events);
        EXPECT_EQ(e.FrameCount(), 0);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(updates, 25) << "a component made at boot starts in the first frame and updates in it";
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "quit"}));
    // What the pause wrote is in the save file.
    EXPECT_EQ(SqlitePreferences::Open((dir / "pelorin.db").string())->GetString("paused at"), "25");
}

TEST(AppRunner, SecondsAreFramesOfASixtiethOfASecond) {
    TempDir dir;
    int updates = 0;
    std::vector<std::string> events;
    app::Options o = Headless(dir);
    o.seconds = 0.5;
    EXPECT_EQ(app::Run(o, [&](Engine&) { SceneObject::Create("w")->AddComponent<Watcher>(&updates, &events); }), 0);
    EXPECT_EQ(updates, 30);
}

TEST(AppRunner, StopSignalsEndTheRunThroughThePause) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        TempDir dir;
        int updates = 0;
        std::vector<std::string> events;
        app::Options o = Headless(dir);  // no length: runs until stopped
        int rc = app::Run(o, [&](Engine&) {
            auto& w = SceneObject::Create("w")->AddComponent<Watcher>(&updates, &events);
            w.signalAtFrame = 5;
            w.signal = sig;
        });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(updates, 5) << "the frame in which the signal came is the last";
        EXPECT_EQ(events, (std::vector<std::string>{"pause", "quit"}));
        EXPECT_EQ(SqlitePreferences::Open((dir / "pelorin.db").string())->GetString("paused at"), "5");
        // The handlers are the process's own again after the run.
        struct sigaction now {};
        sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST(AppRunner, QuitRequestEndsTheRun) {
    TempDir dir;
    int updates = 0;
    std::vector<std::string> events;
    app::Options o = Headless(dir);
    o.frames = 1000;
    struct Quitter : Component {
        void Update() override {
            if (Time::frameCount() == 10) Engine::Current().GetServices().application->Quit();
        }
    };
    EXPECT_EQ(app::Run(o,
                       [&](Engine&) {
                           SceneObject::Create("w")->AddComponent<Watcher>(&updates, &events);
                           SceneObject::Create("q")->AddComponent<Quitter>();
                       }),
              0);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "quit"}));
}

TEST(AppRunner, UnusableSaveDirectoryIsExitCodeOne) {
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    app::Options o = Headless(dir);
    o.frames = 1;
    o.saveDir = (dir / "file" / "saves").string();
    bool booted = false;
    ::testing::internal::CaptureStderr();
    int rc = app::Run(o, [&](Engine&) { booted = true; });
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_FALSE(booted);
    EXPECT_NE(err.find("cannot create the save directory " + o.saveDir), std::string::npos) << err;
}

// The directory's write probe never follows a link: the file a planted link points to keeps its
// bytes (the old probe name truncated it).
TEST(AppRunner, TheWriteProbeFollowsNoLink) {
    TempDir dir;
    fs::create_directory(dir / "saves");
    std::ofstream(dir / "victim") << "keep me";
    fs::create_symlink(dir / "victim", dir / "saves" / ".pelorin-write-test");
    app::Options o = Headless(dir);
    o.saveDir = (dir / "saves").string();
    o.frames = 1;
    EXPECT_EQ(app::Run(o, [](Engine&) {}), 0);
    std::ifstream in(dir / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    int probes = 0;
    for (auto& e : fs::directory_iterator(dir / "saves"))
        if (e.path().filename().string().rfind(".pelorin-write-test-", 0) == 0) ++probes;
    EXPECT_EQ(probes, 0) << "the probe is removed";
}

// A save that opens but cannot be written ends the start with exit code 1 and a message naming
// it, instead of a session whose progress is lost; the file is left where and as it is.
TEST(AppRunner, UnwritableSaveIsExitCodeOneNamingTheFile) {
    TempDir dir;
    fs::path db = dir / "pelorin.db";
    {
        auto store = SqlitePreferences::Open(db.string());
        ASSERT_NE(store, nullptr);
        store->SetString("PlayerCoins", "1240");
    }
    fs::permissions(db, fs::perms::owner_read);
    fs::path err = dir / ".." / (dir.Path().filename().string() + "-stderr.txt");
    int rc = testing::WithoutFileOverride([&] {
        if (!std::freopen(err.c_str(), "w", stderr)) return 90;
        app::Options o = Headless(dir);
        o.frames = 1;
        bool booted = false;
        int code = app::Run(o, [&](Engine&) { booted = true; });
        std::fflush(stderr);
        return booted ? 91 : code;
    });
    std::ifstream in(err);
    std::string message(std::istreambuf_iterator<char>(in), {});
    fs::remove(err);
    EXPECT_EQ(rc, 1) << message;
    EXPECT_NE(message.find("pelorin: the save file " + db.string() + " cannot be"), std::string::npos) << message;
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
    for (auto& e : fs::directory_iterator(dir / ""))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    auto store = SqlitePreferences::Open(db.string());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("PlayerCoins"), "1240");
}

TEST(AppRunner, DamagedSaveIsMovedAsideAndTheGameStarts) {
    TempDir dir;
    std::ofstream(dir / "pelorin.db") << std::string(4096, 'G');
    app::Options o = Headless(dir);
    o.frames = 2;
    LogCapture logs;
    EXPECT_EQ(app::Run(o), 0);
    EXPECT_TRUE(logs.ContainsSubstring("pelorin.db.corrupt-"));
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir / ""))
        if (e.path().filename().string().rfind("pelorin.db.corrupt-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

// The game's own boot: --language plays the run in that language and leaves the saved choice.
TEST(AppRunner, LanguageOptionPlaysTheRunWithoutTouchingTheSave) {
    TempDir dir;
    SqlitePreferences::Open((dir / "pelorin.db").string())->SetString("PlayerLanguage", "fr");
    app::Options o = Headless(dir);
    o.frames = 120;
    o.language = "ja";
    EXPECT_EQ(app::Run(o), 0);
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "ja");
    EXPECT_EQ(SqlitePreferences::Open((dir / "pelorin.db").string())->GetString("PlayerLanguage"), "fr");
    o.language = "klingon";
    EXPECT_EQ(app::Run(o), 2);
}

}  // namespace
}  // namespace pelorin
