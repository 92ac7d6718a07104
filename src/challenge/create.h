#pragma once
// The course builder: lays tunnel pieces ahead of the runner, one slot of holeLenght at a time,
// each a piece picked from holeObj and rolled by a whole number of degrees, both drawn from the
// course's own random stream (a seed gives the same course every time). Beyond the finish only
// holeBullet pieces follow.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/template.h"

namespace pelorin {

class gameManage;

class create : public Component {
public:
    std::vector<const Template*> holeObj;
    const Template* holeBullet = nullptr;
    float createDistInStart = 90.0f;
    float holeLenght = 15.0f;
    Ref<SceneObject> player;
    float playerPosZ = 0;
    Ref<gameManage> mGameMgr;
    bool stopCreate = false;
    std::uint64_t seed = 1;  // of the course's random stream, set by the scene

    // One laid piece, for the headless summary and tests.
    struct Piece {
        float z;
        int piece;  // index into holeObj, or -1 for holeBullet
        int roll;   // degrees added about z
    };
    const std::vector<Piece>& Laid() const { return laid_; }

    // The slot (a multiple of L) about D ahead of a runner at z, and the z that calls the next one.
    static float SlotAhead(float z, float D, float L);
    static float NextTrigger(float z, float L);

    void Start() override;
    void FixedUpdate() override;

private:
    Random random_;
    std::vector<Piece> laid_;
};

}  // namespace pelorin
