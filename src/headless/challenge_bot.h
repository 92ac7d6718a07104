#pragma once
// A headless player of the challenge. It looks down the tunnel for the next row of obstacles,
// finds the free angle nearest to its plane, and steers there by holding the A or D key, as a
// player would; when the run is over it goes back to the board (unless it was started straight
// in the tunnel). It lives across scene changes and does nothing outside the challenge.
#include "platform/component.h"
#include "platform/input.h"
#include "platform/ref.h"

namespace pelorin {

class Engine;
class gameManage;
class playerControl;

class ChallengeBot : public Component {
public:
    static constexpr int EndPanelFrames = 60;  // looks at the end panel this long before leaving

    bool returnToBoard = true;
    int runs = 0, wins = 0, crashes = 0, backs = 0;

    // Made at boot, before the first scene.
    static ChallengeBot& Create(Engine& engine, bool returnToBoard);

    // The angle (degrees, 0..360) the bot would steer the plane to, the plane now being at
    // `planeAngle`; the plane's own angle when nothing ahead is in the way.
    static float ChooseAngle(const playerControl& runner, float planeAngle);

    void Update() override;

private:
    void Hold(Key key);
    void TapButton(const char* name);

    Ref<gameManage> run_;
    bool counted_ = false;
    int endFrames_ = 0;
    Key held_ = Key::None;
    int tapFrames_ = 0;
};

}  // namespace pelorin
