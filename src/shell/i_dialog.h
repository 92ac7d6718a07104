#pragma once
// A panel that takes part in the dialog stack: opening one closes the one that was open.
namespace pelorin {

class IDialog {
public:
    virtual ~IDialog() = default;
    virtual void DisableHud() = 0;  // close the panel
    virtual void EnableHud() = 0;   // open it
};

}  // namespace pelorin
