#include "platform/sdk/house_ad_network.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/scene_object.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pelorin {

namespace {

class HouseAd;

std::string Say(std::string_view key) { return Localization::Instance().GetText(key); }

std::string Fill0(std::string format, const std::string& value) {
    if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace

// What the ads of one network share: the fill mode, the ticker that drives loads and the card.
struct HouseAdNetwork::Core {
    HouseAdNetwork* network = nullptr;
    HouseAdFill fill = HouseAdFill::Fill;
    struct Made {
        std::weak_ptr<HouseAd> ad;
        const HouseAd* raw;  // read only while `ad` has not expired
    };
    std::vector<Made> ads;
    bool inTick = false;
    Ref<SdkStage> stage;
    int ticker = 0;
    int busy = 0;  // ads loading or on show: the others have nothing to do on a tick

    void EnsureTicker(const std::shared_ptr<Core>& self);
    void Tick(double dt);
};

namespace {

class HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(AdFormat format, std::weak_ptr<HouseAdNetwork::Core> core) : Ad(format), core_(std::move(core)) {}
    ~HouseAd() override {
        if (!busy_) return;
        if (auto core = core_.lock()) --core->busy;
    }

    void Load() override {
        BusyWatch watch(*this);
        if (released_ || loading_ || loaded_ || showing_) return;
        auto core = core_.lock();
        if (!core) return;
        loading_ = true;
        loadLeft_ = HouseAdNetwork::LoadSeconds;
        core->EnsureTicker(core);
    }
    bool IsLoaded() const override { return loaded_; }
    // Loading or on show: an ad that is neither has nothing to do on a tick.
    bool HasWork() const { return loading_ || showing_; }

    void Show() override {
        BusyWatch watch(*this);
        if (released_) return;
        if (!IsFullScreen()) {
            auto core = core_.lock();
            if (!loaded_ || !core || core->fill == HouseAdFill::Fail) return;
            bannerUp_ = true;
            SdkStage::Get().ShowBanner(this, Say("Text_label_ad_banner"), GetBannerPosition());
            return;
        }
        auto core = core_.lock();
        if (!loaded_ || !core || core->fill == HouseAdFill::Fail) {
            loaded_ = false;
            Notify(OnFailedToShow, "the ad could not be played");
            return;
        }
        SdkStage& stage = SdkStage::Get();
        bool rewarded = Format() == AdFormat::Rewarded;
        SdkStage::ModalContent content;
        content.name = rewarded ? "HouseAdRewarded" : "HouseAdInterstitial";
        content.title = Say(rewarded ? "Text_label_ad_rewarded_title" : "Text_label_ad_interstitial_title");
        content.body = Say("Text_description_ad_promo");
        content.picture = "ad_card_promo";
        std::weak_ptr<HouseAd> weak = weak_from_this();
        content.buttons.emplace_back(Say("Text_label_ad_close"), [weak] {
            if (auto ad = weak.lock()) ad->EndCard();
        });
        if (!stage.OpenModal(content)) {
            Notify(OnFailedToShow, "another ad is up");
            return;
        }
        loaded_ = false;
        showing_ = true;
        watched_ = 0;
        rewardGiven_ = false;
        core->stage = &stage;
        core->EnsureTicker(core);
        if (!rewarded && core->network) core->network->NoteFullScreenShown();
        RefreshCard();
        PauseApp(true);
        Notify(OnOpened);
    }

    void Hide() override {
        if (!bannerUp_) return;
        bannerUp_ = false;
        if (SdkStage* stage = SdkStage::Find()) stage->HideBanner(this);
    }

    void Release() override {
        BusyWatch watch(*this);
        released_ = true;
        OnLoaded = nullptr;
        OnFailedToLoad = nullptr;
        OnOpened = OnRewarded = OnClosed = nullptr;
        OnFailedToShow = nullptr;
        loaded_ = loading_ = false;
        Hide();
        // Its owner is going (with its scene or the whole game): the card goes without a word.
        if (showing_) {
            showing_ = false;
            if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
        }
    }

    void Tick(double dt, HouseAdNetwork::Core& core) {
        BusyWatch watch(*this);
        if (loading_) {
            loadLeft_ -= dt;
            if (loadLeft_ <= 0) {
                loading_ = false;
                auto self = shared_from_this();  // a handler may drop the last owner
                if (core.fill == HouseAdFill::NoFill) {
                    Notify(OnFailedToLoad, "no fill");
                } else {
                    loaded_ = true;
                    Notify(OnLoaded);
                }
            }
        }
        if (showing_) {
            watched_ += dt;
            if (Format() == AdFormat::Rewarded && !rewardGiven_ && watched_ >= HouseAdNetwork::RewardedSeconds) {
                rewardGiven_ = true;
                if (core.network) core.network->NoteRewardedWatched();
                auto self = shared_from_this();
                Notify(OnRewarded);
            }
            RefreshCard();
        }
    }

    // The player's Close: the card goes, the close is reported and the app resumes.
    void EndCard() {
        BusyWatch watch(*this);
        if (!showing_) return;
        showing_ = false;
        if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
        auto self = shared_from_this();
        Notify(OnClosed);
        PauseApp(false);
    }

private:
    // Keeps the network's count of busy ads as a call changes this one's state, whichever way
    // the call returns. A handler the call runs may let go of the ad's last owner: it is kept
    // until the count is right, and one no longer owned (being destroyed) is left to its
    // destructor.
    struct BusyWatch {
        HouseAd& ad;
        std::shared_ptr<HouseAd> keep;
        explicit BusyWatch(HouseAd& a) : ad(a), keep(a.weak_from_this().lock()) {}
        ~BusyWatch() {
            if (!keep) return;
            bool now = ad.loading_ || ad.showing_;
            if (now == ad.busy_) return;
            ad.busy_ = now;
            if (auto core = ad.core_.lock()) core->busy += now ? 1 : -1;
        }
    };

    void RefreshCard() {
        SdkStage* stage = SdkStage::Find();
        if (!stage || !showing_) return;
        SdkStage::Modal& modal = stage->CurrentModal();
        modal.done = Format() == AdFormat::Rewarded ? rewardGiven_ : watched_ >= HouseAdNetwork::CloseAfterSeconds;
        Button* close = modal.buttons.empty() ? nullptr : modal.buttons.front().Get();
        if (Format() == AdFormat::Rewarded) {
            double left = std::max(0.0, HouseAdNetwork::RewardedSeconds - watched_);
            if (Text* status = modal.status.Get())
                status->text = rewardGiven_ ? Say("Text_label_ad_reward_ready")
                                            : Fill0(Say("Text_label_ad_reward_in"),
                                                    std::to_string(static_cast<int>(std::ceil(left))));
        } else {
            bool closable = watched_ >= HouseAdNetwork::CloseAfterSeconds;
            if (close) close->GetObject().SetActive(closable);
            double left = std::max(0.0, HouseAdNetwork::CloseAfterSeconds - watched_);
            if (Text* status = modal.status.Get())
                status->text = closable ? std::string()
                                        : Fill0(Say("Text_label_ad_close_in"),
                                                std::to_string(static_cast<int>(std::ceil(left))));
        }
    }

    std::weak_ptr<HouseAdNetwork::Core> core_;
    bool released_ = false, loading_ = false, loaded_ = false, showing_ = false, bannerUp_ = false;
    bool rewardGiven_ = false, busy_ = false;
    double loadLeft_ = 0, watched_ = 0;
};

}  // namespace

void HouseAdNetwork::Core::EnsureTicker(const std::shared_ptr<Core>& self) {
    if (stage.Get() && ticker != 0) return;
    if (!Engine::HasCurrent()) return;
    SdkStage& s = SdkStage::Get();
    stage = &s;
    std::weak_ptr<Core> weak = self;
    ticker = s.AddTicker([weak](double dt) {
        if (auto core = weak.lock()) core->Tick(dt);
    });
}

void HouseAdNetwork::Core::Tick(double dt) {
    if (busy == 0) return;
    // Whether an ad has work is looked at when its turn comes (one ticked before it may have
    // started it loading); ads made during the tick wait for the next one.
    inTick = true;
    const std::size_t count = ads.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (ads[i].ad.expired() || !ads[i].raw->HasWork()) continue;
        if (auto ad = ads[i].ad.lock()) ad->Tick(dt, *this);
    }
    inTick = false;
}

HouseAdNetwork::HouseAdNetwork(HouseAdFill fill) : core_(std::make_shared<Core>()) {
    core_->network = this;
    core_->fill = fill;
}

HouseAdNetwork::~HouseAdNetwork() {
    if (SdkStage* stage = core_->stage.Get()) stage->RemoveTicker(core_->ticker);
    core_->network = nullptr;
}

std::shared_ptr<Ad> HouseAdNetwork::Create(AdFormat format, const std::string& unitId) {
    auto ad = std::make_shared<HouseAd>(format, core_);
    if (!core_->inTick) std::erase_if(core_->ads, [](const Core::Made& m) { return m.ad.expired(); });
    core_->ads.push_back({ad, ad.get()});
    return ad;
}

HouseAdFill HouseAdNetwork::Fill() const { return core_->fill; }

bool ParseHouseAdFill(const std::string& text, HouseAdFill& fill) {
    if (text == "fill") fill = HouseAdFill::Fill;
    else if (text == "no-fill") fill = HouseAdFill::NoFill;
    else if (text == "fail") fill = HouseAdFill::Fail;
    else return false;
    return true;
}

}  // namespace pelorin
