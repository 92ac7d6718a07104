#pragma once
// Free flight, "freeflight": an aerobatic model under the keyboard (arrows and A/D turn it, S
// switches its smoke), its propeller running and its control surfaces following the keys.
namespace pelorin {

struct FreeFlightScene {
    static constexpr const char* Name = "freeflight";
    static constexpr const char* BackButton = "BtnBack";

    static void Build();
};

}  // namespace pelorin
