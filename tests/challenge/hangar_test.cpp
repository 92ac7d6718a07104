// The hangar: ownership, the play button's caption and what it starts, browsing round the models.
#include <gtest/gtest.h>

#include "challenge/game_manage.h"
#include "challenge/game_manage_main.h"
#include "platform/engine.h"
#include "platform/template.h"
#include "platform/ui/text.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

// LoadScene("hangar") runs Build, which makes the manager and points manager_ at it, so M() may be
// used only after Open(). The manager is given pointers into templates_, which therefore has to
// live in the fixture and not in Build.
class Hangar : public ::testing::Test {
protected:
    Hangar() {
        // Each template tags what it builds "modelN", and Shown() and FindWithTag recognise a
        // model by that tag. The lambda captures i by value because it runs long after the loop
        // has ended.
        for (int i = 0; i < 3; ++i)
            templates_[i] = Template{"model_" + std::to_string(i), [i](SceneObject& root) { root.SetTag("model" + std::to_string(i)); }};
        w.GetEngine().Scenes().Register("hangar", [this] { Build(); });
        // Stands in for the real run: loading it only counts, so a test can tell whether the play
        // button started anything.
        w.GetEngine().Scenes().Register("challenge", [this] { ++challengeLoads; });
    }
    void Open() {
        w.GetEngine().Scenes().LoadScene("hangar");
        w.Step(2);
    }
    gameManage_main& M() { return *manager_.Get(); }
    std::string Shown() { return M().planeTemp ? M().planeTemp->Tag() : ""; }

    TestWorld w;
    int challengeLoads = 0;

private:
    void Build() {
        SceneObject* o = SceneObject::Create("GameManageMain");
        auto& m = o->AddComponent<gameManage_main>();
        for (const Template& t : templates_) m.plane.push_back(&t);
        // The price grows with the index: model i costs i + 1 pieces, the number the buy case
        // expects on the label.
        m.pieceCount = {1, 2, 3};
        m.planePoint = SceneObject::Create("PlanePoint");
        auto label = [](const char* name) { return &SceneObject::Create(name)->AddComponent<Text>(); };
        m.btnPlayText = label("Play");
        m.pieceText = label("Pieces");
        m.coinText = label("Coins");
        manager_ = &m;
    }
    Template templates_[3];
    Ref<gameManage_main> manager_;
};

TEST_F(Hangar, OpensOnTheFirstModelOwnedWithTheCoins) {
    w.Prefs().SetInt("coin", 1234);
    Open();
    EXPECT_EQ(w.Prefs().GetInt("plane0", 0), 1);
    EXPECT_EQ(Shown(), "model0");
    EXPECT_EQ(M().planeTemp->GetTransform().Parent(), &M().planePoint->GetTransform());
    EXPECT_EQ(M().btnPlayText->text, "START");
    EXPECT_FALSE(M().pieceText->GetObject().ActiveSelf());
    EXPECT_EQ(M().coinText->text, "1234");
    // The coin label is not refreshed by a later read.
    w.Prefs().SetInt("coin", 2000);
    // Reads the stored coins into coinCount again, while the label keeps the text it got when the
    // scene opened.
    M().freeCoinAdd();
    EXPECT_EQ(M().coinCount, 2000);
    EXPECT_EQ(M().coinText->text, "1234");
}

TEST_F(Hangar, BrowsingWrapsBothWaysAndKeepsOneModelShown) {
    Open();
    // With three models, one step back from 0 lands on 2 and one step forward from 2 lands on 0.
    // The number changes at once; the model on show is looked at a frame later.
    M().btnPrevious();
    EXPECT_EQ(M().planeNum, 2);
    w.Step();
    EXPECT_EQ(Shown(), "model2");
    M().btnNext();
    EXPECT_EQ(M().planeNum, 0);
    // Second press within the same frame: model 0 is passed over and must not stay behind beside
    // model 1.
    M().btnNext();
    w.Step();
    EXPECT_EQ(Shown(), "model1");
    int models = 0;
    for (int i = 0; i < 3; ++i) models += w.GetEngine().FindWithTag("model" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(models, 1);
}

TEST_F(Hangar, StartFliesTheChosenOwnedModelAsItsPlaneLevelAndBuyDoesNothing) {
    struct Case {
        int model;
        int ownFlag;    // "planeN" stored
        int boardBest;  // "AmmountCar" stored, 0: never written
        bool owned;
    };
    // A model is owned through its own flag or through a board best of at least its plane level:
    // model 2 is level 3, so a best of 3 owns it and 2 does not.
    for (Case c : {Case{0, 1, 0, true}, Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{2, 0, 3, true},
                   Case{2, 0, 2, false}}) {
        // One world serves all five cases, so the counter and the store are emptied before each.
        challengeLoads = 0;
        w.Prefs().DeleteAll();
        // A marker no model here can produce: starting model 1 replaces it with 2, while a press
        // on BUY must leave the 7.
        w.Prefs().SetInt("planeNum", 7);
        if (c.ownFlag) w.Prefs().SetInt("plane" + std::to_string(c.model), 1);
        if (c.boardBest) w.Prefs().SetInt("AmmountCar", c.boardBest);
        Open();
        for (int i = 0; i < c.model; ++i) M().btnNext();
        EXPECT_EQ(M().btnPlayText->text, c.owned ? "START" : "BUY") << c.model;
        EXPECT_EQ(M().pieceText->GetObject().ActiveSelf(), !c.owned);
        if (!c.owned) {
            EXPECT_EQ(M().pieceText->text, std::to_string(c.model + 1));
        }
        M().btnPlay();
        w.Step();
        EXPECT_EQ(challengeLoads, c.owned ? 1 : 0) << c.model;
        EXPECT_EQ(w.Prefs().GetInt("planeNum", 0), c.owned ? c.model + 1 : 7) << c.model;
    }
}

}  // namespace
}  // namespace pelorin
