#pragma once
// The main scene's pools: the pool manager, then the register that fills every pool the board, the
// track, the earning and the reward effects take objects from.
#include "core/records/game_catalogue.h"

namespace pelorin {

struct PoolContent {
    static void Build(const GameCatalogue::Tables& tables);
};

}  // namespace pelorin
