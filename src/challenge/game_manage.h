#pragma once
// The challenge scene's run manager: reads the level and the plane, dresses the runner with the
// plane's model, watches the progress towards the finish, shows the verdict and stores a win, and
// carries the buttons of the run's panels.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class ItemNodeGroupData;
class SceneObject;
class Slider;
class Text;
class playerControl;

class gameManage : public Component {
public:
    static inline const std::string KeyChallengeLv = "ChallengeLv";
    static inline const std::string KeyPlaneNum = "planeNum";
    static inline const std::string KeyGemScore = "highestGemScore";
    static constexpr const char* SceneBoard = "Scene-Dev";
    static constexpr const char* SceneHangar = "hangar";
    static constexpr int WinDiamonds = 2;

    enum class Result { Running, Win, Crash };

    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    Ref<SceneObject> planePoint;
    Ref<SceneObject> gameOverUI;
    Ref<Text> levelText;
    Ref<Slider> process;
    Ref<Text> diamondText;
    Ref<Text> levelTextOver;
    Ref<Text> resultText;
    Ref<playerControl> player;
    int maxDistance = 0;
    bool isOver = false;

    // The finish of a level, in world units along the course.
    static int FinishDistance(int challengeLv) { return challengeLv * 10 + 200; }

    void Awake() override;
    void Update() override;

    void gameOver(bool _suc);
    void showScore();
    void slideL();
    void slideR();
    void slideOff();
    void fireOn() {}
    void fireOff() {}
    void coinAdd() {}
    void btnRestart();
    void btnPause();
    void btnResume();
    void btnMain();
    // To the hangar, where the player picks the owned plane of the next run.
    void btnHangar();

    // What the run came to, for the end panel and the headless summary.
    int PlayedLevel() const { return playedLevel_; }
    int PlaneLevel() const { return planeLevel_; }
    Result GetResult() const { return result_; }

private:
    void HangModel();
    void Cheer(int sfx);
    // Every scene change of the challenge goes through here.
    void LoadScene(const std::string& name);

    int playedLevel_ = 1;
    int planeLevel_ = 1;
    Result result_ = Result::Running;
};

}  // namespace pelorin
