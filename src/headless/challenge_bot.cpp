/*
 * Steers the challenge run with the A and D keys and counts how runs end. While a run goes on,
 * Update asks ChooseAngle for a roll with room in the obstacles ahead and holds the key that turns
 * the plane towards it. Once the run is over it lets go of the keys, records the result once and,
 * if asked to, presses the back button after a delay. Keys and pointer stay down between frames,
 * so Hold and the tap counter keep track of what must be released.
 */
#include "headless/challenge_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "platform/engine.h"
#include "platform/mathf.h"
#include "platform/physics/collider.h"
#include "platform/ui/rect_transform.h"
#include "scenes/challenge_scene.h"

namespace pelorin {

namespace {

constexpr int kBins = 72;  // 5 degrees each
constexpr float kClearance = 0.45f + 0.4f;  // the plane's collider and a margin

bool IsObstacle(const SceneObject& o) {
    static const std::string kBlock = "zhangai", kBreakable = "zhangaiDestroy";
    return o.CompareTag(kBlock) || o.CompareTag(kBreakable);
}

// Where the plane is at each bin's roll, about the axis.
const std::array<Vector3, kBins>& BinOffsets() {
    // Built once, on first use. Bin 0 lies straight below the axis at the plane's radius, and bin
    // 18 is a quarter turn further on.
    static const std::array<Vector3, kBins> offsets = [] {
        std::array<Vector3, kBins> a{};
        for (int i = 0; i < kBins; ++i)
            a[i] = Quaternion::AngleAxis(i * 360.0f / kBins, Vector3::Forward()) *
                   Vector3{0, -ChallengeScene::PlaneRadius, 0};
        return a;
    }();
    return offsets;
}

}  // namespace

ChallengeBot& ChallengeBot::Create(Engine& engine, bool returnToBoard) {
    SceneObject* object = engine.CreateObject("ChallengeBot");
    engine.DontDestroyOnLoad(object);
    auto& bot = object->AddComponent<ChallengeBot>();
    bot.returnToBoard = returnToBoard;
    return bot;
}

float ChallengeBot::ChooseAngle(const playerControl& runner, float planeAngle) {
    const Engine& engine = runner.GetObject().GetEngine();
    // The look-ahead grows with speed: at speed 10 it reaches 10 * 1.6 + 6 = 22 units past the
    // plane.
    float z = runner.GetTransform().Position().z;
    // Far enough ahead to turn in time with the slowest easing of the roll.
    float horizon = z + runner.speed * 1.6f + 6.0f;
    // Asked every frame of a run: the list's room is kept.
    thread_local std::vector<Collider*> colliders;
    thread_local std::vector<std::pair<const Collider*, Bounds>> ahead;
    ahead.clear();
    engine.FindObjectsOfType(colliders);
    for (const Collider* c : colliders) {
        if (!IsObstacle(c->GetObject())) continue;
        Bounds b = c->WorldBounds();
        if (b.max.z < z - 0.6f || b.min.z > horizon) continue;
        ahead.emplace_back(c, b);
    }
    if (ahead.empty()) return planeAngle;
    // The grouping below depends on this order, as it compares an obstacle only with the start of
    // the latest row.
    std::sort(ahead.begin(), ahead.end(), [](const auto& a, const auto& b) { return a.second.min.z < b.second.min.z; });
    // The next two rows: obstacles that start within two units of a row's first one.
    using Row = std::array<bool, kBins>;
    Row rows[2];
    std::size_t rowCount = 0;
    float rowStart = -std::numeric_limits<float>::infinity();
    for (const auto& [c, b] : ahead) {
        // Starts at 10, 11.5 and 12 share a row, since 12 is not beyond 10 + 2; 12.5 opens the
        // next one. The infinite first value makes the nearest obstacle open row one.
        if (b.min.z > rowStart + 2.0f) {
            if (rowCount == 2) break;
            rows[rowCount++] = Row{};
            rowStart = b.min.z;
        }
        Row& blocked = rows[rowCount - 1];
        Collider::Shape shape = c->WorldShape();
        // Tests at the depth of the obstacle closest to the plane: its near face when it is ahead,
        // the plane's own depth when they are side by side.
        float rowZ = std::clamp(z, b.min.z, b.max.z);
        for (int i = 0; i < kBins; ++i) {
            if (blocked[i]) continue;
            Sphere probe{BinOffsets()[i] + Vector3{0, 0, rowZ}, kClearance};
            // The cheap box test spares most bins the exact shape test.
            if (!probe.WorldBounds().Intersects(b)) continue;
            blocked[i] = std::visit([&](const auto& s) { return Overlap::Test(probe, s); }, shape);
        }
    }
    // The remainder of a negative number is negative in C++, so kBins is added: -1 becomes 71.
    auto wrap = [](int i) { return ((i % kBins) + kBins) % kBins; };
    // Room for the whole plane: the bin and both neighbours free.
    auto roomy = [&](const Row& row, int i) { return !row[wrap(i)] && !row[wrap(i - 1)] && !row[wrap(i + 1)]; };
    auto nearestRoom = [&](const Row& row, int from) {
        for (int step = 0; step <= kBins / 2; ++step)
            if (roomy(row, from + step) || roomy(row, from - step)) return step;
        // No room in the whole ring costs more than any real distance, yet does not rule the bin
        // out, so the first row is still passed.
        return kBins;
    };
    int own = wrap(static_cast<int>(std::lround(Mathf::Repeat(planeAngle, 360.0f) / (360.0f / kBins))));
    if (roomy(rows[0], own) && (rowCount < 2 || roomy(rows[1], own))) return planeAngle;
    int best = own, bestCost = std::numeric_limits<int>::max();
    for (int offset = -kBins / 2; offset < kBins / 2; ++offset) {
        int c = wrap(own + offset);
        if (!roomy(rows[0], c)) continue;
        // Turning for the first row weighs double. A bin 4 away with room in both rows costs 8,
        // and one 3 away that needs 5 more steps for the second row costs 11, so the farther bin
        // wins.
        int cost = 2 * std::abs(offset) + (rowCount > 1 ? nearestRoom(rows[1], c) : 0);
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    }
    if (best == own && roomy(rows[0], own)) return planeAngle;
    // With no room anywhere best is still the plane's own bin. Its centre is at most 2.5 degrees
    // off, inside the 3 degrees Update ignores, so no key is pressed.
    return best * 360.0f / kBins;
}

void ChallengeBot::Update() {
    Engine& engine = GetObject().GetEngine();
    // The release comes on the second update after TapButton, so the press lasts long enough to be
    // seen.
    if (tapFrames_ > 0 && --tapFrames_ == 0) engine.GetInput().SetPointer(false, engine.GetInput().PointerPosition());
    gameManage* run = engine.FindObjectOfType<gameManage>();
    if (!run) {
        Hold(Key::None);
        run_ = nullptr;
        return;
    }
    // A different run object means a new run, so the per-run state starts over here.
    if (run_.Get() != run) {
        run_ = run;
        counted_ = false;
        endFrames_ = 0;
        ++runs;
    }
    playerControl* runner = run->player.Get();
    if (run->isOver || !runner) {
        Hold(Key::None);
        if (!counted_ && run->GetResult() != gameManage::Result::Running) {
            counted_ = true;
            (run->GetResult() == gameManage::Result::Win ? wins : crashes) += 1;
        }
        // The equality makes the button pressed once per run, although this branch is entered
        // every frame until the scene changes.
        if (returnToBoard && counted_ && ++endFrames_ == EndPanelFrames) {
            TapButton(ChallengeScene::BackButton);
            ++backs;
        }
        return;
    }
    if (runner->gameOverDO) {
        Hold(Key::None);
        return;
    }
    float angle = runner->GetTransform().EulerAngles().z;
    float target = ChooseAngle(*runner, angle);
    float turn = Mathf::DeltaAngle(angle, target);
    if (std::fabs(turn) < 3.0f)
        Hold(Key::None);
    else
        Hold(turn > 0 ? Key::D : Key::A);
}

void ChallengeBot::Hold(Key key) {
    // Only changes reach the input, and the old key is released before the new one goes down, so A
    // and D are not held together.
    if (key == held_) return;
    Input& input = GetObject().GetEngine().GetInput();
    if (held_ != Key::None) input.SetKey(held_, false);
    if (key != Key::None) input.SetKey(key, true);
    held_ = key;
}

void ChallengeBot::TapButton(const char* name) {
    Engine& engine = GetObject().GetEngine();
    const SceneObject* button = engine.FindByName(name);
    const RectTransform* rect = button && button->ActiveInHierarchy() ? button->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    engine.GetInput().SetPointer(true, rect->ScreenRect().Center());
    tapFrames_ = 2;
}

}  // namespace pelorin
