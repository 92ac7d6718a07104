// The course builder: the slot arithmetic, a golden course for a seed, one piece per physics step,
// and only the bullet piece past the finish.
#include <gtest/gtest.h>

#include <tuple>

#include "challenge/create.h"
#include "challenge/game_manage.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// A slot is 15 long. At z 30.2 the runner is in the slot that starts at 30, so the piece goes to
// 30 + 90 - 15 = 105 and the next trigger is 30 + 15 = 45. z 44 is still in that slot and gives
// the same pair.
TEST(ChallengeCourse, SlotAheadAndNextTrigger) {
    const struct {
        float z, slot, next;
    } cases[] = {{15.01f, 90, 30}, {29.9f, 90, 30}, {30.2f, 105, 45}, {44, 105, 45}, {200, 270, 210}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(create::SlotAhead(c.z, 90, 15), c.slot) << "z " << c.z;
        EXPECT_FLOAT_EQ(create::NextTrigger(c.z, 15), c.next) << "z " << c.z;
    }
}

// The builder keeps pointers to the templates held here, so a Course has to stay in place while
// its world runs.
struct Course {
    testing::TestWorld world;
    Template pieces[3] = {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}};
    Template bulletPiece{"Bullet", nullptr};
    SceneObject* runner = nullptr;
    create* builder = nullptr;

    explicit Course(std::uint64_t seed, int finish = 100) {
        runner = SceneObject::Create("Runner");
        runner->SetTag("player");
        SceneObject* m = SceneObject::Create("GameManage");
        auto& gm = m->AddComponent<gameManage>();
        auto& b = SceneObject::Create("Create")->AddComponent<create>();
        for (const Template& t : pieces) b.holeObj.push_back(&t);
        b.holeBullet = &bulletPiece;
        b.createDistInStart = 90;
        b.seed = seed;
        b.mGameMgr = &gm;
        builder = &b;
        world.Step();
        // Set after the first frame, so it governs the pieces laid from then on.
        gm.maxDistance = finish;
    }
    void FlyTo(float z) { runner->GetTransform().SetPosition({0, 0, z}); }
};

TEST(ChallengeCourse, ASeedGivesTheSameCourseEveryTime) {
    using Row = std::tuple<float, int, int>;
    auto lay = [](std::uint64_t seed) {
        Course c(seed);
        // Half a unit per physics step gives 30 steps to a slot, so the limit of one piece per
        // step never holds the course back. The flight ends at 129.5, past the trigger at 120 that
        // lays the last piece at 195.
        for (float z = 1; z < 130; z += 0.5f) {
            c.FlyTo(z);
            c.world.Step(1, 0.02);
        }
        std::vector<Row> rows;
        for (const auto& p : c.builder->Laid()) rows.emplace_back(p.z, p.piece, p.roll);
        return rows;
    };
    std::vector<Row> first = lay(7);
    EXPECT_EQ(first, lay(7));
    EXPECT_NE(first, lay(8));
    // Six at start, unrolled; then one per slot of 15 ahead; past the finish (100) only bullets.
    const std::vector<Row> golden = {
        {0, 2, 0},      {15, 2, 0},     {30, 0, 0},     {45, 2, 0},     {60, 0, 0},      {75, 0, 0},
        {90, 2, 324},   {105, 0, 258},  {120, -1, 272}, {135, -1, 214}, {150, -1, 143}, {165, -1, 111},
        {180, -1, 299}, {195, -1, 109},
    };
    // A piece of -1 is the bullet piece. An extra or reordered random draw in the builder changes
    // these rows.
    EXPECT_EQ(first, golden);
}

TEST(ChallengeCourse, AtMostOnePiecePerPhysicsStep) {
    Course c(3);
    std::size_t start = c.builder->Laid().size();
    c.FlyTo(500);  // far past several slots at once
    c.world.Step(1, 0.02);
    EXPECT_EQ(c.builder->Laid().size(), start + 1);
    // The slot for z 500 is 495 + 75 = 570, and the trigger moves on to 510, so the slots jumped
    // over don't queue up.
    EXPECT_FLOAT_EQ(c.builder->Laid().back().z, create::SlotAhead(500, 90, 15));
    EXPECT_FLOAT_EQ(c.builder->playerPosZ, 510);
}

}  // namespace
}  // namespace pelorin
