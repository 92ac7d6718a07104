#pragma once
// The tutorial of the main scene: the message cards over the board and the pointing hand, above
// the HUD and its panels.
namespace pelorin {

struct TutorialContent {
    static constexpr float TimeForRecallBack = 15;  // seconds without a board touch before a hint

    static void Build();
};

}  // namespace pelorin
