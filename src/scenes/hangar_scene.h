#pragma once
// The hangar, "hangar": the challenge's plane models one at a time on a turning stand, with
// their names and levels, arrows to browse, the play button and the hangar's coins.
namespace pelorin {

struct HangarScene {
    static constexpr const char* Name = "hangar";
    // Names of the interface elements tests and the headless player press.
    static constexpr const char* PlayButton = "BtnPlay";
    static constexpr const char* PreviousButton = "BtnPrevious";
    static constexpr const char* NextButton = "BtnNext";
    static constexpr const char* HomeButton = "BtnHome";
    static constexpr const char* FlyButton = "BtnFreeFlight";

    static void Build();
};

}  // namespace pelorin
