#pragma once
// The economy's scene content: the shop panel with its two tabs and row templates, the coca
// exchange panel, the equipment icons on the board and the managers behind them.
#include "core/records/game_catalogue.h"

namespace pelorin {

struct ShopContent {
    static void Build(const GameCatalogue::Tables& tables);

private:
    static void BuildShop(const GameCatalogue::Tables& tables);
    static void BuildCoca();
    static void BuildEquipmentIcons(const GameCatalogue::Tables& tables);
};

}  // namespace pelorin
