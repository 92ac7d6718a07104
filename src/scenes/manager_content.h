#pragma once
// The main scene's application-wide managers: the two event buses first (everything subscribes
// as it wakes), the application manager with its data tables, the languages, the clock, and the
// message box.
#include "core/records/game_catalogue.h"

namespace pelorin {

struct ManagerContent {
    static void Build(const GameCatalogue::Tables& tables);

private:
    static void BuildMessageBox();
};

}  // namespace pelorin
