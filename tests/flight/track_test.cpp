/*
 * Checks the track that carries the planes: joining and leaving, the fast mode, the random start
 * of restored planes, and the payment at the end of each lap. A plane gets its record through
 * SetItemData and then joins through Register, which adds an entry to the track's _FlyingPlanes
 * with the plane and its lap animation. The SpeedUp event changes the time scale of those laps and
 * switches the trails. Nothing moves until the world is stepped, so each test reads positions,
 * scales and balance between steps.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>

#include "core/entry/speed_up_manager_extension.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "flight/flight_fixture.h"
#include "persistence/player_data.h"

namespace pelorin::testing {
namespace {

class TrackTest : public FlightFixture {
protected:
    // std::any keeps the exact type, so the payload has to be a bool and the receiver has to read
    // it as one.
    void PostSpeedUp(bool on) {
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SpeedUp, std::any(on));
    }
    // The index is a place in the list of flying planes, not an identity: it shifts when an
    // earlier plane leaves.
    float LapScale(int i = 0) { return track_->_FlyingPlanes[static_cast<std::size_t>(i)].lap.TimeScale(); }

    // Members, because planes and track are handed their addresses. Both laps take 4 s, which is
    // one second for each side of the square.
    ItemNodeData level1_ = Record(1, 4.0f, 5.0f);
    ItemNodeData level2_ = Record(2, 4.0f, 7.0f);
};

TEST_F(TrackTest, SetUpReadsTheMarkersAndTheStartMarker) {
    EXPECT_EQ(track_->_PositionPath, Markers);
    EXPECT_EQ(Contains::StartIndexPoint, 1);
    EXPECT_FALSE(track_->_IsSpeedUp);
    EXPECT_FALSE(track_->IsMovingCars());
}

TEST_F(TrackTest, RegisteringTwiceLeavesOneAnimation) {
    BasePlaneMoving& plane = Plane();
    plane.SetItemData(&level1_, "plane_01");
    plane.Register(0);
    // Register has already put the plane on the track. A second entry would leave two laps moving
    // the same node.
    track_->RegisterMoving(&plane, &level1_, 0, level1_.PerCircleTime);
    ASSERT_EQ(track_->_FlyingPlanes.size(), 1u);
    EXPECT_EQ(track_->_FlyingPlanes[0].moving, &plane);
    EXPECT_TRUE(track_->_FlyingPlanes[0].lap.IsActive());
    EXPECT_TRUE(track_->IsMovingCars());
    EXPECT_EQ(plane._RendererItem->sortingOrder, 11);  // drawn over lower levels
    EXPECT_EQ(plane._RendererItem->sprite, "plane_01");
}

TEST_F(TrackTest, UnregisteringAPlaneNotFlyingLeavesItsTrailAlone) {
    BasePlaneMoving& flying = Plane();
    flying.SetItemData(&level1_, "");
    flying.Register(0);
    BasePlaneMoving& idle = Plane();
    // Started by hand, so that a removal which wrongly stops the trail of a plane that is not
    // flying would show.
    Trail(idle).Play();
    track_->UnRegisterMoving(&idle);
    EXPECT_TRUE(Trail(idle).IsEmitting());
    EXPECT_EQ(track_->_FlyingPlanes.size(), 1u);
}

// A plane accelerates into the track over 0.25 s, to the speed of the mode it joins in.
TEST_F(TrackTest, APlaneJoinsAtTheSpeedOfTheCurrentMode) {
    struct Case {
        bool boost;
        float speed;
    };
    for (Case c : {Case{false, 1.0f}, Case{true, 4.5f}}) {
        SCOPED_TRACE(c.boost);
        PostSpeedUp(c.boost);
        BasePlaneMoving& plane = Plane();
        plane.SetItemData(&level1_, "");
        plane.Register(Contains::StartIndexPoint);
        // A new plane goes to the end of the list, so its index is the size less one. The removal
        // at the end of each pass keeps that index at 0 here.
        int i = static_cast<int>(track_->_FlyingPlanes.size()) - 1;
        EXPECT_EQ(Trail(plane).IsEmitting(), c.boost);
        EXPECT_FLOAT_EQ(LapScale(i), 0.0f);
        world_.StepSeconds(0.125);
        // Half of the 0.25 s run-up gives half the speed, within 8 %: 0.5 give or take 0.08 in
        // normal mode, 2.25 give or take 0.36 with the boost.
        EXPECT_NEAR(LapScale(i), c.speed / 2, c.speed * 0.08f);
        world_.StepSeconds(0.15);
        EXPECT_FLOAT_EQ(LapScale(i), c.speed);
        track_->UnRegisterMoving(&plane);
    }
}

// Each record keeps its plane and the lap that moves it together when a plane leaves the middle.
TEST_F(TrackTest, TakingAPlaneOffKeepsEveryOtherPlaneWithItsOwnLap) {
    BasePlaneMoving& a = Plane();
    BasePlaneMoving& b = Plane();
    BasePlaneMoving& c = Plane();
    // All three start at the same marker with the same record, so their positions alone could not
    // reveal a mix-up of laps. Killing one lap below does.
    for (BasePlaneMoving* p : {&a, &b, &c}) {
        p->SetItemData(&level1_, "");
        p->Register(0);
    }
    world_.StepSeconds(0.5);
    track_->UnRegisterMoving(&b);
    ASSERT_EQ(track_->_FlyingPlanes.size(), 2u);
    EXPECT_EQ(track_->_FlyingPlanes[0].moving, &a);
    EXPECT_EQ(track_->_FlyingPlanes[1].moving, &c);

    track_->_FlyingPlanes[1].lap.Kill();
    Vector3 a0 = At(a), b0 = At(b), c0 = At(c);
    world_.StepSeconds(0.2);
    EXPECT_FALSE(Near(At(a), a0, 1e-3f)) << "a still flies on its own lap";
    EXPECT_TRUE(Near(At(b), b0, 1e-6f));
    EXPECT_TRUE(Near(At(c), c0, 1e-6f)) << "the lap killed was c's";
}

TEST_F(TrackTest, FastModeFollowsTheBus) {
    BasePlaneMoving& a = Plane();
    BasePlaneMoving& b = Plane();
    a.SetItemData(&level1_, "");
    b.SetItemData(&level2_, "");
    a.Register(0);
    b.Register(2);
    // Lets the 0.25 s run-up finish, so the change of mode starts from the full normal speed of 1.
    world_.StepSeconds(0.3);

    PostSpeedUp(true);
    EXPECT_TRUE(track_->_IsSpeedUp);
    EXPECT_TRUE(Trail(a).IsEmitting());
    EXPECT_TRUE(Trail(b).IsEmitting());
    world_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(LapScale(0), 4.5f);
    EXPECT_FLOAT_EQ(LapScale(1), 4.5f);

    PostSpeedUp(false);
    EXPECT_FALSE(Trail(a).IsEmitting());
    EXPECT_FALSE(Trail(b).IsEmitting());
    world_.StepSeconds(0.1);
    EXPECT_GT(LapScale(0), 1.0f);  // slowing down, not stopped at once
    world_.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(LapScale(0), 1.0f);
    EXPECT_FLOAT_EQ(LapScale(1), 1.0f);
}

TEST_F(TrackTest, ABoostAlreadyRunningWhenTheTrackStartsAppliesAtOnce) {
    // Installed before the second track exists, because the track has to learn of the boost as it
    // starts. No SpeedUp event is posted here.
    EntryToken speedUp = SpeedUpManagerExtension::Entry::Install({.IsEnableSpeedUp = [] { return true; }});
    GameMovingManager* second = nullptr;
    world_.GetEngine().Build([&] {
        track_->GetObject().SetActive(false);  // the scene's track is the new one
        // The singleton slot is emptied so that the new track can take it.
        GameMovingManager::Instance.Reset();
        second = &SceneObject::Create("Track2")->AddComponent<GameMovingManager>();
    });
    EXPECT_TRUE(second->_IsSpeedUp);
    EXPECT_FLOAT_EQ(second->_Speed, 4.5f);
}

// Planes restored at start join at any marker, the last one included, each after its own wait
// of at most half a second.
TEST_F(TrackTest, RestoredPlanesJoinAtRandomMarkersAfterAShortWait) {
    // With an even draw, the chance that 24 planes miss one of the four markers is about 4 x
    // 0.75^24, or 0.4 %.
    constexpr int Planes = 24;
    std::vector<BasePlaneMoving*> planes;
    std::vector<Vector3> start;
    for (int i = 0; i < Planes; ++i) {
        BasePlaneMoving& p = Plane();
        p.SetItemData(&level1_, "");
        // An index of -1 asks for a random marker. The plane is placed there at once, before any
        // step, and only its lap waits.
        p.Register(-1);
        planes.push_back(&p);
        start.push_back(At(p));
    }
    std::set<int> markers;
    for (const Vector3& s : start)
        for (int m = 0; m < 4; ++m)
            if (Near(s, Markers[static_cast<std::size_t>(m)])) markers.insert(m);
    EXPECT_EQ(markers.size(), 4u) << "every plane starts on a marker, and every marker is drawn";

    // -1 means not seen moving yet. Later the first frame with visible movement is written once,
    // as a time in seconds.
    std::vector<double> waited(Planes, -1);
    for (int frame = 1; frame <= 60; ++frame) {
        world_.Step();
        for (int i = 0; i < Planes; ++i)
            if (waited[i] < 0 && !Near(At(*planes[i]), start[i], 1e-4f)) waited[i] = frame * TestWorld::kFrame;
    }
    double longest = 0;
    for (double w : waited) {
        ASSERT_GT(w, 0) << "a plane never left its marker";
        longest = std::max(longest, w);
    }
    // Two frames of slack: a wait ends on a whole frame, and a plane that starts from rest needs a
    // moment to show movement.
    EXPECT_LE(longest, 0.5 + 2 * TestWorld::kFrame);
    EXPECT_GT(longest, 0.2) << "the waits are drawn, not all nil";
}

TEST_F(TrackTest, TrailTakesTheColourOfTheLevelOrWhite) {
    struct Case {
        const ItemNodeData* record;
        Color colour;
    };
    // Level 2 has no entry in the fixture's colour table, so it must fall back to white.
    for (Case c : {Case{&level1_, Color{1, 0, 0, 1}}, Case{&level2_, Color::White()}}) {
        BasePlaneMoving& plane = Plane();
        plane.SetItemData(c.record, "");
        plane.EnableFx();
        EXPECT_EQ(Trail(plane).startColor, c.colour) << "level " << c.record->Level;
    }
}

// A plane launched at marker 1 flies the rest of the closed square back to marker 0, pays there,
// and goes round again, through every marker in order; the boost shortens the lap, not the pay.
TEST_F(TrackTest, APlaneLapsTheClosedTrackAndPaysEveryLap) {
    BasePlaneMoving& plane = Plane();
    plane.SetItemData(&level1_, "");
    plane.Register(Contains::StartIndexPoint);
    EXPECT_TRUE(Near(At(plane), Markers[1]));
    const double lapPay = 5.0 * 4.0;
    // Three quarters of the lap, plus the half of the 0.25 s run-up that the acceleration loses.
    world_.StepSeconds(3.05);
    EXPECT_EQ(PlayerData::Coins, 0);
    world_.StepSeconds(0.15);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, lapPay);
    EXPECT_TRUE(Near(At(plane), Markers[0], 0.25f));

    // The counter moves on only at the marker it is waiting for, so a plane flying the other way
    // round would not bring it to 4 in time.
    int next = 1;
    for (int frame = 0; frame < 240 && next < 4; ++frame) {
        world_.Step();
        if (Near(At(plane), Markers[static_cast<std::size_t>(next)], 0.1f)) ++next;
    }
    EXPECT_EQ(next, 4) << "passed the markers in track order";
    // The loop ends near marker 3, one side or about a second before marker 0, where the second
    // lap is paid.
    world_.StepSeconds(1.1);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 2 * lapPay);

    PostSpeedUp(true);
    // Time for the change of speed, one lap at 4.5 (about 0.89 s) and a small margin. That is too
    // short for a second boosted lap, so exactly one more full payment of 20 is due.
    world_.StepSeconds(0.25 + 4.0 / 4.5 + 0.05);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 3 * lapPay);
}

TEST_F(TrackTest, ACalledHomePlaneLeavesTheTrackAndStopsEarning) {
    BasePlaneMoving& plane = Plane();
    plane.SetItemData(&level1_, "");
    plane.Register(0);
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 5.0);
    world_.StepSeconds(1.0);
    // The boost lights the trail, so finding it dark after UnRegister proves that leaving the
    // track stops it.
    PostSpeedUp(true);
    plane.UnRegister();
    EXPECT_FALSE(track_->IsMovingCars());
    EXPECT_FALSE(Trail(plane).IsEmitting());
    EXPECT_DOUBLE_EQ(earning_->ProfitPerSec(), 0.0);
    Vector3 left = At(plane);
    // Longer than a whole 4 s lap, so a lap still running unseen would have paid by now.
    world_.StepSeconds(5.0);
    EXPECT_TRUE(Near(At(plane), left)) << "the node stays where it left the track";
    EXPECT_EQ(PlayerData::Coins, 0);
}

}  // namespace
}  // namespace pelorin::testing
