// A save of any content, then the game's start on it and some frames of the main scene with the
// bot playing. The input is lines of KEY=VALUE put in the store as they are (VALUE "i:<n>" is the
// integer n, anything else a text). Damaged values are the store's everyday risk: they must read
// as their defaults and never crash, hang or feed not-a-number into the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/game_catalogue.h"
#include "core/records/game_data.h"
#include "headless/bot_player.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/static_reset.h"
#include "scenes/game_scenes.h"

namespace {

using namespace pelorin;

constexpr int kFrames = 60;

std::unique_ptr<Preferences> StoreOf(std::string_view input) {
    auto store = std::make_unique<MemoryPreferences>();
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key(line.substr(0, eq));
        std::string_view value = line.substr(eq + 1);
        if (value.substr(0, 2) == "i:") {
            std::string digits(value.substr(2));
            store->SetInt(key, std::strtoll(digits.c_str(), nullptr, 10));
        } else {
            store->SetString(key, std::string(value));
        }
    }
    return store;
}

// The shipped tables, read once: every run starts from a copy (reading them is most of a run).
struct Shipped {
    GameData data;
    Localization languages;
};

const Shipped& ShippedTables() {
    static const Shipped shipped = [] {
        StaticReset::RunAll();
        Resources resources;
        resources.SetDataDir(PELORIN_DATA_DIR);
        // The shipped data must load; a failure here is the target's own fault.
        if (!GameCatalogue::Load(resources).empty() || !ApplicationLanguage::LoadLanguageTables(resources).empty())
            std::abort();
        return Shipped{GameData::Current(), Localization::Instance()};
    }();
    return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetStderrEnabled(false);
    const Shipped& shipped = ShippedTables();
    StaticReset::RunAll();
    GameData::Current() = shipped.data;
    Localization::Instance() = shipped.languages;
    {
        Engine engine;
        Services& s = engine.GetServices();
        auto clock = std::make_unique<FakeClock>();
        FakeClock& now = *clock;
        s.clock = std::move(clock);
        s.application = std::make_unique<FakeApplication>();
        s.preferences = StoreOf(std::string_view(reinterpret_cast<const char*>(data), size));
        s.random.Seed(7);
        s.resources.SetDataDir(PELORIN_DATA_DIR);
        PlayerData::Load();
        RegisterGameScenes(engine.Scenes());
        BotPlayer::Create(engine);
        engine.Scenes().LoadScene(GameScenes::SceneInit);
        for (int frame = 0; frame < kFrames; ++frame) {
            now.Advance(1.0 / 60);
            engine.Tick(1.0 / 60);
        }
        engine.SendApplicationPause(true);
        engine.SendApplicationQuit();
    }
    StaticReset::RunAll();
    return 0;
}
