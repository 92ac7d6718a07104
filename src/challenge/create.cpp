/*
 * Start lays the first pieces from z 0 and sets the first trigger; FixedUpdate lays one more when
 * the runner passes playerPosZ, then moves that trigger on. Both draw from random_, so the order
 * and number of draws decide which course a seed gives.
 */
#include "challenge/create.h"

#include <cmath>

#include "challenge/game_manage.h"
#include "platform/engine.h"

namespace pelorin {

// With L 15 and D 90, Start fills slots 0 to 75; a runner at 15.2 then gets floor(90.2 / 15) * 15
// = 90, the next free slot.
float create::SlotAhead(float z, float D, float L) {
    float b = std::floor((z + std::floor((D - L) / L) * L) / L);
    return L * b;
}

float create::NextTrigger(float z, float L) { return std::floor((z + L) / L) * L; }

void create::Start() {
    random_.Seed(seed);
    Engine& engine = GetObject().GetEngine();
    float L = holeLenght, D = createDistInStart;
    int n = L > 0 ? static_cast<int>(std::floor(D / L)) : 0;
    if (!holeObj.empty())
        for (int i = 0; i < n; ++i) {
            int pick = random_.Range(0, static_cast<int>(holeObj.size()));
            if (holeObj[pick]) engine.Instantiate(*holeObj[pick], Vector3{0, 0, i * L});
            laid_.push_back({i * L, pick, 0});
        }
    player = engine.FindWithTag("player");
    playerPosZ = L;
}

void create::FixedUpdate() {
    SceneObject* runner = player.Get();
    float L = holeLenght;
    if (!runner || !(L > 0)) return;
    float z = runner->GetTransform().Position().z;
    if (!(z > playerPosZ)) return;
    float slot = SlotAhead(z, createDistInStart, L);
    int pick = -1;
    const Template* tmpl = holeBullet;
    if (!stopCreate && !holeObj.empty()) {
        pick = random_.Range(0, static_cast<int>(holeObj.size()));
        tmpl = holeObj[pick];
    }
    int roll = random_.Range(0, 360);
    if (tmpl) {
        Engine& engine = GetObject().GetEngine();
        if (SceneObject* piece = engine.Instantiate(*tmpl, Vector3{0, 0, slot}, &GetObject())) {
            Transform& t = piece->GetTransform();
            t.SetPosition({0, 0, slot});
            t.SetRotation(Quaternion::Identity());
            Vector3 e = t.LocalEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, e.z + roll});
        }
    }
    laid_.push_back({slot, pick, roll});
    // The piece that first passes the finish is still a picked one: with the finish at 210 and
    // slots of 15, slot 225 sets stopCreate and holeBullet starts at 240.
    if (pick >= 0)
        if (gameManage* manager = mGameMgr.Get(); manager && slot > static_cast<float>(manager->maxDistance))
            stopCreate = true;
    playerPosZ = NextTrigger(z, L);
}

}  // namespace pelorin
