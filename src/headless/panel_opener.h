#pragma once
// Opens one named panel as soon as its manager offers it (`--open NAME`), so a headless run can
// show it in a screenshot. A name that nobody offers within a few seconds ends the run.
#include <string>

#include "platform/component.h"

namespace pelorin {

class Engine;

class PanelOpener : public Component {
public:
    static constexpr float GiveUpSeconds = 5.0f;  // of unscaled game time

    // Made at boot, before the first scene; it lives across scene changes.
    static PanelOpener& Create(Engine& engine, std::string name);

    bool Opened() const { return opened_; }
    bool GaveUp() const { return gaveUp_; }

    void Update() override;

private:
    std::string name_;
    float waited_ = 0;
    bool opened_ = false, gaveUp_ = false;
};

}  // namespace pelorin
