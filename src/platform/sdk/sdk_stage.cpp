/*
 * Draws a banner strip and one modal card over the game, and runs callbacks every frame for those
 * who register them. Get finds the current engine's stage or builds one with its canvas and a
 * hidden banner; OpenModal hangs a card under that canvas and CloseModal destroys it. The parts
 * are held as Refs, which can come back null once the objects are gone. The banner has a list of
 * owners and is wanted until the last of them lets go.
 */
#include "platform/sdk/sdk_stage.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pelorin {

namespace {

constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};

// Both anchors are the same point, so the element keeps its given size, and `position` is the
// pivot's offset from that point. The card's title, with anchor {0.5, 1} and position {0, -80},
// has its middle 80 units below the card's top edge.
SceneObject* Element(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                     Vector2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto& rt = o->AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return o;
}

Image& Picture(SceneObject& o, const std::string& sprite, bool takesHits) {
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = takesHits;
    return image;
}

Text& Label(SceneObject& o, const std::string& text, float size, Color color) {
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

}  // namespace

SdkStage& SdkStage::Get() {
    if (SdkStage* stage = Find()) return *stage;
    Engine& engine = Engine::Current();
    SdkStage* stage = nullptr;
    engine.Build([&] {
        SceneObject* root = engine.CreateObject("SdkStage");
        engine.DontDestroyOnLoad(root);
        stage = &root->AddComponent<SdkStage>();
        stage->Build();
    });
    return *stage;
}

namespace {
Ref<SdkStage> lastFound;  // asked for every frame: the scan runs only when the stage changed
}

SdkStage* SdkStage::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    // The remembered stage counts only if it belongs to the current engine and is not on its way
    // out; otherwise the objects are scanned again.
    if (SdkStage* stage = lastFound.Get();
        stage && &stage->GetObject().GetEngine() == &engine && !stage->GetObject().IsBeingDestroyed())
        return stage;
    for (const auto& o : engine.Objects())
        if (!o->IsDestroyed() && !o->IsBeingDestroyed())
            if (auto* stage = o->GetComponent<SdkStage>()) {
                lastFound = stage;
                return stage;
            }
    return nullptr;
}

void SdkStage::Build() {
    SceneObject* canvas = SceneObject::Create("SdkCanvas", &GetObject());
    canvas->AddComponent<Canvas>().sortingOrder = SortingOrder;
    canvas_ = canvas;

    // Anchor and pivot both lie at the bottom middle, so the strip rests on the lower edge;
    // ShowBanner moves both together.
    SceneObject* banner = Element("HouseBanner", canvas, {0.5f, 0}, {0, 0}, {720, 96}, {0.5f, 0});
    Picture(*banner, "ad_banner", true);  // a press on the strip stays off the board under it
    SceneObject* label = Element("Label", banner, {0.5f, 0.5f}, {40, 0}, {560, 70});
    bannerLabel_ = &Label(*label, "", 30, Color::White());
    banner->SetActive(false);
    banner_ = banner;
}

bool SdkStage::OpenModal(const ModalContent& content) {
    if (HasModal()) return false;
    SceneObject* canvas = canvas_.Get();
    if (!canvas) return false;
    // Starts from a blank record: the buttons are appended below, and `done` must not carry over
    // from an earlier card.
    modal_ = {};
    Engine::Current().Build([&] {
        // The dim layer takes every press, so nothing under the modal is touched while it is up.
        SceneObject* root = Element(content.name.empty() ? "Modal" : content.name, canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
        Picture(*root, "overlay_dim", true);
        SceneObject* card = Element("Card", root, {0.5f, 0.5f}, {0, 20}, {620, 820});
        Picture(*card, "panel_bg", true);
        SceneObject* title = Element("Title", card, {0.5f, 1}, {0, -80}, {540, 80});
        modal_.title = &Label(*title, content.title, 44, kInk);
        if (!content.picture.empty()) {
            SceneObject* picture = Element("Picture", card, {0.5f, 0.5f}, {0, 110}, {520, 340});
            Picture(*picture, content.picture, false);
        }
        SceneObject* body = Element("Body", card, {0.5f, 0.5f}, {0, -125}, {540, 120});
        modal_.body = &Label(*body, content.body, 30, kInk);
        SceneObject* status = Element("Status", card, {0.5f, 0.5f}, {0, -225}, {540, 56});
        // Empty at first: the modal's owner fills it through CurrentModal, as the house ads do
        // with their countdown.
        modal_.status = &Label(*status, "", 32, {0.85f, 0.35f, 0.1f, 1});
        const float count = static_cast<float>(content.buttons.size());
        for (std::size_t i = 0; i < content.buttons.size(); ++i) {
            // Spreads the buttons about the card's middle, 280 apart: one gets x = 0, two get -140
            // and 140. Being 260 wide, two span 540 of the card's 620; three would span 820.
            float x = (static_cast<float>(i) - (count - 1) / 2) * 280;
            SceneObject* b = Element(content.buttons[i].first, card, {0.5f, 0}, {x, 88}, {260, 96});
            Picture(*b, "button_wide", true);
            auto& button = b->AddComponent<Button>();
            button.pressedSprite = "button_wide_pressed";
            // Nothing here closes the card on a press: the action itself has to call CloseModal.
            button.onClick.AddListener(content.buttons[i].second);
            SceneObject* caption = Element("Caption", b, {0.5f, 0.5f}, {0, 4}, {230, 70});
            Label(*caption, content.buttons[i].first, 34, Color::White());
            modal_.buttons.emplace_back(&button);
        }
        modal_.root = root;
    });
    return true;
}

void SdkStage::CloseModal() {
    if (SceneObject* root = modal_.root.Get()) Destroy(root);
    // Dropping the handles makes HasModal false at once, so the next modal can open without
    // waiting for the old root to go.
    modal_ = {};
}

bool SdkStage::HasModal() const {
    const SceneObject* root = modal_.root.Get();
    // A root destroyed in some other way than CloseModal does not block the next modal either.
    return root && !root->IsBeingDestroyed();
}

void SdkStage::ShowBanner(const void* owner, const std::string& label, BannerPosition position) {
    SceneObject* banner = banner_.Get();
    if (!banner) return;
    // An owner is listed once however often it shows, so one HideBanner takes it off. The pointer
    // is only compared, not followed. Label and position are common to all owners: the latest call
    // sets them.
    if (std::find(bannerOwners_.begin(), bannerOwners_.end(), owner) == bannerOwners_.end())
        bannerOwners_.push_back(owner);
    if (Text* text = bannerLabel_.Get()) text->text = label;
    // Only the edge matters: TopLeft gives anchor and pivot {0.5, 1}, the same as Top, and every
    // position not named here goes to the bottom.
    bool top = position == BannerPosition::Top || position == BannerPosition::TopLeft ||
               position == BannerPosition::TopRight;
    auto* rt = banner->GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f});
    rt->pivot = {0.5f, top ? 1.0f : 0.0f};
    rt->SetAnchoredPosition({0, 0});
    // With a panel open the owner is noted but the strip stays hidden until SetPanelOpen(false).
    banner->SetActive(!panelOpen_);
}

void SdkStage::SetPanelOpen(bool open) {
    panelOpen_ = open;
    if (SceneObject* banner = banner_.Get()) banner->SetActive(!open && !bannerOwners_.empty());
}

void SdkStage::HideBanner(const void* owner) {
    std::erase(bannerOwners_, owner);
    if (!bannerOwners_.empty()) return;
    if (SceneObject* banner = banner_.Get()) banner->SetActive(false);
}

bool SdkStage::BannerShown() const {
    const SceneObject* banner = banner_.Get();
    return banner && banner->ActiveSelf();
}

float SdkStage::BottomInset() const {
    const SceneObject* banner = banner_.Get();
    if (!banner || !banner->ActiveSelf()) return 0;
    const RectTransform* rt = banner->GetComponent<RectTransform>();
    // The pivot tells which edge ShowBanner chose: 0 is the bottom, where the inset is the strip's
    // height of 96; at the top it is 1 and the inset 0.
    return rt && rt->pivot.y == 0 ? rt->sizeDelta.y : 0;
}

int SdkStage::AddTicker(std::function<void(double)> tick) {
    tickers_.emplace_back(nextTicker_, std::make_shared<const std::function<void(double)>>(std::move(tick)));
    // Ids start at 1 and count up without reuse, so a holder can keep 0 for "no ticker", and
    // removing an old id cannot hit a newer ticker.
    return nextTicker_++;
}

void SdkStage::RemoveTicker(int id) {
    std::erase_if(tickers_, [id](const auto& t) { return t.first == id; });
}

void SdkStage::Update() {
    double dt = GetObject().GetEngine().UnscaledDeltaTime();
    ticking_ = tickers_;  // a tick may add or remove tickers
    // Runs from the copy: a ticker removed during this loop still gets its call this frame, and
    // one added waits for the next. A callback must therefore cope with its owner being gone, as
    // the house ads' does with a weak pointer.
    for (auto& [id, tick] : ticking_) (*tick)(dt);
    ticking_.clear();
}

}  // namespace pelorin
