/*
 * Gives the flight tests a ready scene and the helpers to fill it. The constructor wires the
 * managers and markers inside one Build call; afterwards a test makes records with Record and
 * planes with Plane, and moves time forward through world_. The scene holds pointers to units_ and
 * colors_, which is why they are members of the fixture and not locals of the constructor.
 */
#pragma once
// A small flight scene: the event bus, the application manager (for amount texts), the track of
// four markers on a square, the earning manager, and flying planes built like the pooled ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/records/item_node_data.h"
#include "core/action_event_dispatcher.h"
#include "core/records/color_data.h"
#include "flight/base_plane_moving.h"
#include "flight/earning_manager.h"
#include "flight/game_moving_manager.h"
#include "shell/application_manager.h"
#include "core/unit.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

class FlightFixture : public ::testing::Test {
protected:
    // Corners of a 4 x 4 square, clockwise from the top left.
    static inline const std::vector<Vector3> Markers{{-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}};

    // Lap time is in seconds and profit is per second, in the given unit. Tests that register a
    // record keep it in a variable of their own, because registration takes its address.
    static ItemNodeData Record(int level, float lap, float profit, int unit = 0) {
        ItemNodeData d;
        d.Level = level;
        d.PerCircleTime = lap;
        d.ProfitPerSec = profit;
        d.ProfitPerSecUnit = unit;
        return d;
    }

    // The default seed is constant, so whatever the world draws from it repeats from run to run.
    explicit FlightFixture(std::uint64_t seed = 12345) : world_(seed) {
        units_._UnitProperties = {{0, "K"}, {1, "M"}};
        // Only level 1 has a colour, which leaves the other levels to show the fallback.
        colors_._ColorProperties = {{1, Color{1, 0, 0, 1}}};
        world_.GetEngine().Build([&] {
            SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher>();
            app_ = &SceneObject::Create("App")->AddComponent<ApplicationManager>();
            app_->_Unit = &units_;
            std::vector<Ref<SceneObject>> markers;
            for (std::size_t i = 0; i < Markers.size(); ++i) {
                SceneObject* m = SceneObject::Create("Marker" + std::to_string(i));
                m->GetTransform().SetPosition(Markers[i]);
                markers.push_back(m);
            }
            track_ = &SceneObject::Create("Track")->AddComponent<GameMovingManager>();
            track_->_TransformsPathMoving = markers;
            // Index 1 is the top right corner, (2, 2, 0). It differs from 0, so code that ignores
            // the setting is noticed.
            track_->_StartIndexPoint = 1;
            earning_ = &SceneObject::Create("Earning")->AddComponent<EarningManager>();
        });
    }

    // A flying copy with a renderer and a trail, as the pool template makes it.
    BasePlaneMoving& Plane() {
        BasePlaneMoving* plane = nullptr;
        world_.GetEngine().Build([&] {
            SceneObject* o = SceneObject::Create("Flyer");
            auto& renderer = o->AddComponent<SpriteRenderer>();
            // A known base order: a level 1 plane is expected at 10 + 1 = 11.
            renderer.sortingOrder = 10;
            SceneObject* trail = SceneObject::Create("Trail", o);
            auto& fx = trail->AddComponent<ParticleEffect>();
            // The trail starts silent, so a test that finds it emitting knows that something
            // called for it.
            fx.playOnEnable = false;
            plane = &o->AddComponent<BasePlaneMoving>();
            plane->_RendererItem = &renderer;
            plane->_FxRunLine = &fx;
            plane->_ColorData = &colors_;
        });
        return *plane;
    }

    ParticleEffect& Trail(BasePlaneMoving& plane) { return *plane._FxRunLine.Get(); }
    Vector3 At(BasePlaneMoving& plane) { return plane.GetTransform().Position(); }

    TestWorld world_;
    Unit units_;
    ColorData colors_;
    ApplicationManager* app_ = nullptr;
    GameMovingManager* track_ = nullptr;
    EarningManager* earning_ = nullptr;
};

// Each axis is compared on its own and strictly, so a difference of exactly eps on one axis
// already counts as apart.
inline bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

}  // namespace pelorin::testing
