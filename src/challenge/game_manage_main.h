#pragma once
// The hangar: one plane model at a time on a slow turntable, with its name and level; the arrows
// browse them, the play button flies the shown one in a challenge run when it is owned and
// reads "BUY" (and does nothing) when it is not.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class Text;
struct Template;

class gameManage_main : public Component {
public:
    static constexpr const char* KeyCoin = "coin";
    static constexpr const char* KeyBoardBest = "AmmountCar";  // the board's highest unlocked plane level
    static constexpr const char* CaptionStart = "START";
    static constexpr const char* CaptionBuy = "BUY";

    Ref<Text> btnPlayText;
    Ref<Text> pieceText;
    // The title and the unlock hint, filled in the player's language when the hangar starts.
    Ref<Text> titleText, hintText;
    std::vector<int> pieceCount;
    std::vector<const Template*> plane;
    Ref<SceneObject> planePoint;
    Ref<Text> coinText;
    int planeNum = 0;
    Ref<SceneObject> planeTemp;
    int coinCount = 0;

    // Scene content beside the hangar's own fields: the shown model's name and level labels, and
    // the names by model.
    Ref<Text> nameText;
    Ref<Text> levelText;
    std::vector<std::string> planeNames;

    static std::string OwnedKey(int model) { return "plane" + std::to_string(model); }

    void Start() override;

    void createPlane();
    void btnPrevious();
    void btnNext();
    void btnPlay();
    void freeCoinAdd();
    void btnMain();

    // A model is owned by its own flag, or by the board having unlocked its plane level.
    bool IsOwned(int model) const;

private:
    int Count() const { return static_cast<int>(plane.size()); }
};

}  // namespace pelorin
