#pragma once
// The board: the grid's origin and its cell template, the trash above it, the runway with the
// flight line and its slot markers below it, and the end line on the track.
#include "core/records/game_catalogue.h"

namespace pelorin {

class AnimationPlayer;
class GameManager;

struct BoardContent {
    // `coinShake` is the board's coin counter animation (the HUD's coin text).
    static GameManager& Build(const GameCatalogue::Tables& tables, AnimationPlayer* coinShake);

private:
    static void BuildFlightLine(GameManager& board);
    static void BuildEndLine(GameManager& board);
};

}  // namespace pelorin
