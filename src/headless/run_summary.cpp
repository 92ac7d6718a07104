#include "headless/run_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "hud/ui_game_manager.h"
#include "economy/shop_manager.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "headless/run_stats.h"

namespace pelorin {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The shortest text that reads back as the same double.
std::string Number(double value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

RunSummary RunSummary::Collect(const Engine& engine) {
    RunSummary s;
    // Game time adds up a frame time per frame; to the microsecond it is what was asked for.
    s.seconds = std::round(engine.Time() * 1e6) / 1e6;
    s.frames = engine.FrameCount();
    s.coin_value = PlayerData::Coins;
    s.coin_unit = PlayerData::CoinUnit;
    s.level = PlayerData::Level;
    if (const UIGameManager* hud = engine.FindObjectOfType<UIGameManager>())
        if (const WorldText* text = hud->_TextCoins.Get()) s.coins = text->text;
    if (const GameManager* board = engine.FindObjectOfType<GameManager>()) {
        s.flying = board->_NumberBaseActive;
        for (const auto& column : board->_ItemNode)
            for (const auto& cell : column)
                if (const NodeComponent* node = cell.Get(); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid)
                    s.highest_plane = std::max(s.highest_plane, node->GetLevel());
    }
    if (const RunStats* stats = engine.FindObjectOfType<RunStats>()) {
        s.merges = stats->merges;
        s.laps = stats->laps;
        s.boxes = stats->boxes;
    }
    if (const ShopManager* shop = engine.FindObjectOfType<ShopManager>()) s.bought = shop->_Bought;
    s.coca = PlayerData::Coca * std::pow(1000.0, PlayerData::CocaUnit);
    return s;
}

std::string RunSummary::ToJson(const std::string& ended) const {
    std::string json = "{\"seconds\":" + Number(seconds) + ",\"frames\":" + std::to_string(frames) +
                       ",\"coins\":" + Quoted(coins) + ",\"coin_value\":" + Number(coin_value) +
                       ",\"coin_unit\":" + std::to_string(coin_unit) + ",\"level\":" + std::to_string(level) +
                       ",\"highest_plane\":" + std::to_string(highest_plane) + ",\"merges\":" + std::to_string(merges) +
                       ",\"laps\":" + std::to_string(laps) + ",\"flying\":" + std::to_string(flying) +
                       ",\"boxes\":" + std::to_string(boxes) + ",\"bought\":" + std::to_string(bought) +
                       ",\"coca\":" + Number(coca);
    if (!ended.empty()) json += ",\"ended\":" + Quoted(ended);
    return json + "}";
}

}  // namespace pelorin
