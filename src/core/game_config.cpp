/*
 * Defines the changeable settings and registers a reset that puts their starting values back.
 */
#include "core/game_config.h"

#include "platform/static_reset.h"

namespace pelorin {

int GameConfig::_DiamondBuySpeedUp = 3;
int GameConfig::_MaxLevel = 0;
int GameConfig::_MaxLevelItem = 0;

namespace {
// Initialising this constant performs the registration; the values must match the definitions
// above.
const bool registered = [] {
    StaticReset::Register([] {
        GameConfig::_DiamondBuySpeedUp = 3;
        GameConfig::_MaxLevel = 0;
        GameConfig::_MaxLevelItem = 0;
    });
    return true;
}();
}  // namespace

}  // namespace pelorin
