#pragma once
// The flight track around the board: its markers in track order, the lane drawn through them, the
// track manager that flies the planes, and the earning manager that pays their laps.
namespace pelorin {

struct TrackContent {
    static void Build();
};

}  // namespace pelorin
