#pragma once
// The templates the board clones: a cell background, a plane standing in a cell, a gift box, and a
// plane flying the track.
#include "platform/engine.h"
#include "core/records/game_catalogue.h"

namespace pelorin {

struct BoardTemplates {
    static Template Cell(const GameCatalogue::Tables& tables);
    static Template PlaneOnCell(const GameCatalogue::Tables& tables);
    static Template Box(const GameCatalogue::Tables& tables);
    static Template FlyingPlane(const GameCatalogue::Tables& tables);
};

}  // namespace pelorin
