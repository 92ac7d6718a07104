/*
 * Steps a fresh test world three frames and expects the engine to have counted exactly three.
 */
#include <gtest/gtest.h>
#include "testkit/test_world.h"
TEST(Smoke, Ticks) { pelorin::testing::TestWorld w; w.Step(3); EXPECT_EQ(w.GetEngine().FrameCount(), 3); }
