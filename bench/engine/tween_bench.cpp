// One frame of a busy board: 500 running tweens, 30 of them planes lapping a closed track of
// 10 markers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// Gives the fade case below a colour to read and write through a getter and setter; nothing here
// draws it.
struct Tint : Component {
    Color color;
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

void BM_Tweens(benchmark::State& state) {
    testing::TestWorld world;
    std::vector<Vector3> track;
    // Ten markers on an ellipse, from (3, 0) at i = 0 to (-3, 0) at i = 5. The first is not
    // repeated at the end, since the closed path joins the last back to it.
    for (int i = 0; i < 10; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 10;
        track.push_back({3 * std::cos(a), 5 * std::sin(a), 0});
    }
    const PathOptions lap{.closed = true, .subdivisions = 20, .orientToPath = true};
    // Sized once and not resized, because the float tweens keep raw pointers into it. Slots may be
    // shared: i = 30 and i = 230 both write slot 30.
    std::vector<float> opacity(100);
    SceneObject* board = SceneObject::Create("board");
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = SceneObject::Create("node", board);
        Transform& t = o->GetTransform();
        // Seven durations, 1.0 to 4.0 seconds, so the loops do not all restart on the same frame.
        float d = 1.0f + static_cast<float>(i % 7) * 0.5f;
        TweenHandle h;
        if (i < 30) {
            h = Tween::Path(t, track, 8.0f + static_cast<float>(i % 5), lap).SetEase(Ease::Linear);
            // Spreads the planes over the markers, three to each: 0, 10 and 20 share marker 0 and
            // an 8 second lap.
            h.GoToWaypoint(i % 10);
        } else {
            switch (i % 8) {
                case 0: h = Tween::Move(t, {1, 2, 0}, d); break;
                case 1: h = Tween::LocalMoveY(t, 3, d).SetEase(Ease::OutBack); break;
                case 2: h = Tween::Scale(t, 1.3f, d).SetEase(Ease::InOutSine); break;
                case 3: h = Tween::Rotate(t, {0, 0, 90}, d); break;
                case 4: h = Tween::ShakeScale(t, d, 0.2f, 10, 90, true); break;
                case 5: {
                    auto& tint = o->AddComponent<Tint>();
                    h = Tween::Fade(tint, &Tint::GetColor, &Tint::SetColor, 0.0f, d);
                    break;
                }
                case 6: {
                    float* v = &opacity[static_cast<std::size_t>(i) % opacity.size()];
                    h = Tween::Float(o, 0.0f, 1.0f, d, [v](float x) { *v = x; }).SetEase(Ease::OutBounce);
                    break;
                }
                default: h = Tween::MoveX(t, -2, d).SetEase(Ease::InOutElastic); break;
            }
        }
        // Endless loops hold the load steady however many frames are timed.
        h.SetLoops(-1);
    }
    world.Step(2);
    for (auto _ : state) world.Step();
    state.counters["tweens"] = TweenManager::Get().ActiveCount();
}
BENCHMARK(BM_Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelorin
