#pragma once
// The main scene's application-wide managers: the two event buses first (everything subscribes
// as it wakes), the application manager with its data tables, the languages, the clock, and the
// message box.
#include "scenes/game_data_boot.h"

namespace pelorin {

struct ManagerContent {
    static void Build(const GameDataBoot::Tables& tables);

private:
    static void BuildMessageBox();
};

}  // namespace pelorin
