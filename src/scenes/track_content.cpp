/*
 * Lays out the flight track from one table of markers, which feeds both the drawn lane and the
 * path of the moving manager, and creates the earning manager.
 */
#include "scenes/track_content.h"

#include <string>

#include "flight/earning_manager.h"
#include "flight/game_moving_manager.h"
#include "platform/render/line_renderer.h"
#include "platform/scene_object.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"

namespace pelorin {

void TrackContent::Build() {
    using L = SceneLayout;
    SceneObject* track = SceneFactory::Node("Track", nullptr);
    auto& lane = track->AddComponent<LineRenderer>();
    // Joins the last marker back to the first, so the table needn't repeat its first point.
    lane.loop = true;
    lane.width = 0.55f;
    lane.color = {1, 1, 1, 0.22f};
    lane.sortingOrder = L::Order::Track;
    lane.dashLength = 0.45f;
    lane.gapLength = 0.2f;

    auto& moving = SceneObject::Create("GameMovingManager")->AddComponent<GameMovingManager>();
    for (std::size_t i = 0; i < L::TrackMarkers.size(); ++i) {
        // Node and lane point come from the same entry, so path and drawing agree.
        moving._TransformsPathMoving.emplace_back(
            SceneFactory::Node("Marker-" + std::to_string(i), track, L::TrackMarkers[i]));
        lane.points.push_back(L::TrackMarkers[i]);
    }
    moving._StartIndexPoint = L::TrackEntryMarker;

    SceneObject::Create("EarningManager")->AddComponent<EarningManager>();
}

}  // namespace pelorin
