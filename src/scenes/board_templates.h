#pragma once
// The templates the board clones: a cell background, a plane standing in a cell, a gift box, and a
// plane flying the track.
#include "platform/engine.h"
#include "scenes/game_data_boot.h"

namespace pelorin {

struct BoardTemplates {
    static Template Cell(const GameDataBoot::Tables& tables);
    static Template PlaneOnCell(const GameDataBoot::Tables& tables);
    static Template Box(const GameDataBoot::Tables& tables);
    static Template FlyingPlane(const GameDataBoot::Tables& tables);
};

}  // namespace pelorin
