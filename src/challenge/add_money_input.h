#pragma once
// Developer keys: Delete wipes the whole store, Insert adds `coinAddCount` hangar coins. They do
// nothing unless the build was started with them switched on, so a stray key costs no player
// their progress.
#include <string>

#include "platform/component.h"

namespace pelorin {

class addMoneyInput : public Component {
public:
    std::string coinName = "coin";
    int coinAddCount = 1000;

    // Switched on by the command line's --dev-keys; off by default.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    void Update() override;
};

}  // namespace pelorin
