#pragma once
// The challenge scene, "challenge": the tunnel course and its pieces, the runner with the
// player's best plane, the camera rig, the steering and pause buttons, the end panel and the
// sounds, and the templates the run finds by name (effects, plane models).
#include <cstdint>

namespace pelorin {

struct ChallengeScene {
    static constexpr const char* Name = "challenge";
    // Names of the interface elements the headless player presses.
    static constexpr const char* LeftButton = "BtnLeft";
    static constexpr const char* RightButton = "BtnRight";
    static constexpr const char* BackButton = "BtnMain";
    static constexpr const char* RestartButton = "BtnRestart";
    static constexpr const char* HangarButton = "BtnHangar";
    static constexpr const char* EndPanel = "GameOverUI";

    // Geometry the bot and the tests share with the content.
    static constexpr float TunnelRadius = 4.2f;
    static constexpr float PlaneRadius = 2.7f;  // the plane's distance from the tunnel's axis
    static constexpr float StartZ = -12.0f;     // where the runner sets off

    static void Build();
    // The seed of the course's random stream for the next run; the run's seed by default.
    static void SetCourseSeed(std::uint64_t seed);
    static std::uint64_t CourseSeed();
};

}  // namespace pelorin
