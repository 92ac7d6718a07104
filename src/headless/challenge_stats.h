#pragma once
// Watches the challenge runs of a headless run for its summary: the level of the last run, how
// it ended and how far its plane flew. It lives across scene changes.
#include <string>

#include "platform/component.h"

namespace pelorin {

class Engine;

class ChallengeStats : public Component {
public:
    bool played = false;  // a challenge run was seen
    int level = 0;
    std::string result;   // "win", "crash", or "running" while it flies
    double distance = 0;  // world units along the course

    // Made at boot, before the first scene.
    static ChallengeStats& Create(Engine& engine);

    void LateUpdate() override;
};

}  // namespace pelorin
