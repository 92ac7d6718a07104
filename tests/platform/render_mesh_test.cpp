/*
 * Checks generated boxes, tubes and the plane model for winding, triangle counts and extents, then
 * checks that a MeshRenderer's world bounds follow its object's position and rotation. The
 * geometry tests work on plain Mesh values; the bounds test needs a world for its scene object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// Every triangle must face the way its normals say, or a backend that culls back faces loses it.
void ExpectConsistentFaces(const Mesh& m) {
    // A failed ASSERT leaves this helper but not the calling test; here it also keeps the indexing
    // below from running on arrays of unequal size.
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.triangles.size() % 3, 0u);
    for (std::size_t t = 0; t < m.triangles.size(); t += 3) {
        Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]], c = m.vertices[m.triangles[t + 2]];
        // The cross product of two edges points to the side given by the winding order. A triangle
        // without area gives zero and fails the strict comparison too.
        Vector3 face = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(face, m.normals[m.triangles[t]]), 0) << "triangle " << t / 3;
    }
}

TEST(RenderMesh, GeneratedMeshesHaveConsistentFacesAndBounds) {
    // Size {2, 4, 6} around centre {1, 0, 0} spans x from 1 - 1 = 0 to 1 + 1 = 2, y by 2 either
    // way and z by 3.
    Mesh box = Mesh::Box({2, 4, 6}, {1, 0, 0});
    ExpectConsistentFaces(box);
    EXPECT_EQ(box.TriangleCount(), 12);
    EXPECT_EQ(box.LocalBounds().min, (Vector3{0, -2, -3}));
    EXPECT_EQ(box.LocalBounds().max, (Vector3{2, 2, 3}));

    for (bool inside : {true, false}) {
        Mesh tube = Mesh::Tube(5, 15, 12, inside);
        ExpectConsistentFaces(tube);
        EXPECT_EQ(tube.TriangleCount(), 24);
        for (std::size_t i = 0; i < tube.vertices.size(); ++i) {
            // Dropping z leaves the vector from the tube's axis to the vertex, so a negative dot
            // product means the normal points inwards.
            Vector3 radial{tube.vertices[i].x, tube.vertices[i].y, 0};
            EXPECT_NEAR(radial.Length(), 5, 1e-4f);
            EXPECT_EQ(Vector3::Dot(radial, tube.normals[i]) < 0, inside);
        }
        EXPECT_NEAR(tube.LocalBounds().max.z, 15, 1e-5f);
        // Cut into rings: the same surface in short pieces, so depth sorting orders it well.
        Mesh rings = Mesh::Tube(5, 15, 12, inside, 5);
        ExpectConsistentFaces(rings);
        // 12 sides of two triangles make 24 per ring, so five rings have 120 while the bounds stay
        // those of the uncut tube.
        EXPECT_EQ(rings.TriangleCount(), 5 * 24);
        EXPECT_EQ(rings.LocalBounds().min, tube.LocalBounds().min);
        EXPECT_EQ(rings.LocalBounds().max, tube.LocalBounds().max);
        // Finds the greatest z span of any triangle edge; a length of 15 cut into 5 rings gives 3.
        float longest = 0;
        for (std::size_t t = 0; t < rings.triangles.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                longest = std::max(longest, std::fabs(rings.vertices[rings.triangles[t + k]].z -
                                                      rings.vertices[rings.triangles[t + (k + 1) % 3]].z));
        EXPECT_NEAR(longest, 3, 1e-4f);
    }

    Mesh plane = Mesh::PlaneModel();
    ExpectConsistentFaces(plane);
    EXPECT_EQ(plane.colors.size(), plane.vertices.size());
    EXPECT_GT(plane.LocalBounds().max.z, 0.9f);  // the nose points forward
}

TEST(RenderMesh, WorldBoundsFollowTheTransform) {
    testing::TestWorld world;
    SceneObject* o = SceneObject::Create("Obstacle");
    auto& r = o->AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Box({4, 1, 1}));
    o->GetTransform().SetPosition({0, 3, 20});
    // A quarter turn about z swaps the x and y extents, so the size {4, 1, 1} becomes about {1, 4,
    // 1} in the world.
    o->GetTransform().SetEulerAngles({0, 0, 90});
    Bounds b = r.WorldBounds();
    EXPECT_NEAR(b.Center().y, 3, 1e-5f);
    EXPECT_NEAR(b.Center().z, 20, 1e-5f);
    EXPECT_NEAR(b.Size().y, 4, 1e-4f);  // the long side now stands upright
    EXPECT_NEAR(b.Size().x, 1, 1e-4f);
}

}  // namespace
}  // namespace pelorin
