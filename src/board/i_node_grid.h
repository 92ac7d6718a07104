#pragma once
// A cell background as the board drives it: the ghost icon of a carried plane, the marker of a
// plane away flying, the merge-candidate outline, and what the cell holds.
namespace pelorin {

class INodeGrid {
public:
    virtual ~INodeGrid() = default;

    // Shows the icon of that level (hidden when the level has no picture).
    virtual void EnableIconItem(int level) = 0;
    virtual void DisableIconItem() = 0;
    // The cell's plane is away flying: shows the marker and marks the cell busy.
    virtual void EnableIconBack() = 0;
    virtual void DisableIconBack() = 0;
    // Outlines the cell when it holds, idle and active, another plane of that level.
    virtual void EnableOutline(int instanceId, int level) = 0;
    virtual void DisableOutline() = 0;
    // The occupant's id and level; -1, -1 when empty.
    virtual void SetInfo(int instanceId, int level) = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace pelorin
