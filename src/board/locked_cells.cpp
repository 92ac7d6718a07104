/*
 * Lays the scene's tiles over the out-of-use cells of the last row and hides the rest, redoing
 * this only when the board's columns, rows or node limit differ from the values last laid out.
 */
#include "board/locked_cells.h"

#include "board/game_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"

namespace pelorin {

void LockedCells::LateUpdate() {
    const GameManager* board = GameManager::Instance.Get();
    if (!board || (board->_Column == column_ && board->_Row == row_ && board->_MaxNodeActive == used_)) return;
    column_ = board->_Column;
    row_ = board->_Row;
    used_ = board->_MaxNodeActive;
    std::size_t shown = 0;
    const int lastRow = row_ - 1;
    // Tiles are handed out from left to right: if only columns 2 and 3 are locked, they get tiles
    // 0 and 1.
    for (int x = 0; lastRow >= 0 && x < column_; ++x) {
        if (!board->IsOutOfMaxBase(x, lastRow)) continue;
        if (shown >= _Tiles.size()) break;
        SpriteRenderer* tile = _Tiles[shown++].Get();
        if (!tile) continue;
        // Where the cell's pictures would be drawn.
        tile->GetTransform().SetPosition(board->CellCentre(x, lastRow) + board->_PictureOffset);
        tile->GetObject().SetActive(true);
    }
    for (; shown < _Tiles.size(); ++shown)
        if (SpriteRenderer* tile = _Tiles[shown].Get()) tile->GetObject().SetActive(false);
}

}  // namespace pelorin
