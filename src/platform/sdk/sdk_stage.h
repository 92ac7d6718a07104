#pragma once
// What a phone's SDKs draw over the game, on the desktop: the house ads' full-screen card and
// banner strip, the share sheet and the rating prompt. One persistent object whose canvas lies
// above every game canvas, made on first use; one modal at a time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sdk/ad_network.h"

namespace pelorin {

class Button;
class Engine;
class SceneObject;
class Text;

class SdkStage : public Component {
public:
    static constexpr int SortingOrder = 1000;

    struct ModalContent {
        std::string name;  // of the modal's root object
        std::string title, body, picture;
        std::vector<std::pair<std::string, std::function<void()>>> buttons;  // caption, action
    };
    struct Modal {
        Ref<SceneObject> root;
        Ref<Text> title, body, status;
        std::vector<Ref<Button>> buttons;
        // The owner's word that the modal has done its job (a video watched to the end, an
        // interstitial that may be closed): a player in a hurry closes it now.
        bool done = false;
    };

    // The stage of the current engine, made when there is none.
    static SdkStage& Get();
    static SdkStage* Find();

    // Opens a modal over the whole screen; false (and nothing shown) while another one is up.
    bool OpenModal(const ModalContent& content);
    void CloseModal();
    bool HasModal() const;
    Modal& CurrentModal() { return modal_; }

    // The strip shows while any banner ad (`owner`) wants it.
    void ShowBanner(const void* owner, const std::string& label, BannerPosition position);
    void HideBanner(const void* owner);
    // A panel of the game fills the screen: the strip steps aside so it covers none of the
    // panel's buttons, and comes back when the panel closes.
    void SetPanelOpen(bool open);
    bool BannerShown() const;
    // Layout units the banner takes from the bottom of the screen now (0 when none shows there).
    float BottomInset() const;
    SceneObject* BannerObject() const { return banner_.Get(); }

    // Runs every frame with the unscaled frame time, while the stage lives.
    int AddTicker(std::function<void(double)> tick);
    void RemoveTicker(int id);

    void Update() override;

private:
    void Build();

    Ref<SceneObject> canvas_, banner_;
    Ref<Text> bannerLabel_;
    std::vector<const void*> bannerOwners_;
    bool panelOpen_ = false;
    Modal modal_;
    // Shared, so the frame's copy of the list (a tick may add or remove tickers) copies no
    // function; the copy's room is kept from frame to frame.
    using Ticker = std::shared_ptr<const std::function<void(double)>>;
    std::vector<std::pair<int, Ticker>> tickers_, ticking_;
    int nextTicker_ = 1;
};

}  // namespace pelorin
