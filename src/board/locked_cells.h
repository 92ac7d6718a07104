#pragma once
// Shows a padlocked tile in each place of the board's last row that the player level does not
// use yet, so the player sees where the board will grow. It follows the board's layout, which
// changes only when the player levels up.
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class SpriteRenderer;

class LockedCells : public Component {
public:
    // Set in the scene: as many tiles as a last row can lack (hidden until needed).
    std::vector<Ref<SpriteRenderer>> _Tiles;

    void LateUpdate() override;

private:
    int column_ = -1, row_ = -1, used_ = -1;
};

}  // namespace pelorin
