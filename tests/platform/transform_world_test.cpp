// World position, rotation and scale stay right after a change anywhere above, once read.
#include <gtest/gtest.h>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TransformWorld, ReadValuesFollowChangesAboveThem) {
    testing::TestWorld w;
    Transform& root = SceneObject::Create("root")->GetTransform();
    Transform& middle = SceneObject::Create("middle", &root.GetObject())->GetTransform();
    Transform& leaf = SceneObject::Create("leaf", &middle.GetObject())->GetTransform();
    middle.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.Position(), {2, 0, 0});

    // Each kind of change on an ancestor, with the leaf read in between.
    root.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.Position(), {2, 5, 0});
    middle.SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Forward()));
    ExpectNear(leaf.Position(), {1, 6, 0});
    ExpectNear(leaf.Up(), {-1, 0, 0});
    root.SetLocalScale({2, 2, 2});
    ExpectNear(leaf.Position(), {2, 7, 0});
    ExpectNear(leaf.LossyScale(), {2, 2, 2});
    middle.SetPosition({0, 0, 0});
    ExpectNear(leaf.Position(), {0, 2, 0});

    // Moved under another parent (keeping its place, then not), and detached.
    Transform& other = SceneObject::Create("other")->GetTransform();
    other.SetLocalPosition({10, 0, 0});
    leaf.SetParent(&other);
    ExpectNear(leaf.Position(), {0, 2, 0});
    other.SetLocalPosition({20, 0, 0});
    ExpectNear(leaf.Position(), {10, 2, 0});
    leaf.SetParent(&middle, false);  // local (-10, 2, 0), under a turn and a scale of 2
    ExpectNear(leaf.Position(), {-4, -20, 0});
    leaf.SetParent(nullptr, false);
    ExpectNear(leaf.Position(), leaf.LocalPosition());
}

}  // namespace
}  // namespace pelorin
