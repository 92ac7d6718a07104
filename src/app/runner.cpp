#include "app/runner.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sqlite_preferences.h"

namespace pelorin::app {

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

// Makes sure the save directory exists and takes files; the message says what is wrong.
bool PrepareSaveDirectory(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create the save directory " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    fs::path probe = fs::path(dir) / ".pelorin-write-test";
    FILE* f = std::fopen(probe.c_str(), "w");
    if (!f) {
        error = "the save directory " + dir + " is not writable";
        return false;
    }
    std::fclose(f);
    fs::remove(probe, ec);
    return true;
}

}  // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::string saveDir = options.saveDir.empty() ? DefaultSaveDirectory() : options.saveDir;
    std::string error;
    if (!PrepareSaveDirectory(saveDir, error)) {
        std::cerr << "pelorin: " << error << "\n";
        return 1;
    }

    Engine engine;
    auto& services = engine.GetServices();
    services.random.Seed(options.seed);
    services.resources.SetDataDir(options.dataDir.empty() ? Resources::FindDataDir(options.executablePath)
                                                          : options.dataDir);
    auto store = SqlitePreferences::Open((std::filesystem::path(saveDir) / "pelorin.db").string());
    if (!store) {
        std::cerr << "pelorin: cannot open a save file in " << saveDir << "\n";
        return 1;
    }
    services.preferences = std::move(store);

    const double dt = 1.0 / 60.0;
    long frames = options.frames.value_or(0);
    if (options.seconds) frames = static_cast<long>(*options.seconds * 60.0 + 0.5);
    for (long i = 0; i < frames && !stopRequested; ++i) {
        engine.Tick(dt);
        if (services.application->QuitRequested()) break;
    }
    // Leaving the game, whatever the way: the same pause the phone sends when the app goes away.
    engine.SendApplicationPause(true);
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace pelorin::app
