#pragma once
// The advertising SDK as the game sees it: a network makes ad objects of a kind (rewarded video,
// static or video interstitial, banner); each loads, shows itself and reports through its
// notifications, on the main thread. A full-screen ad pauses the app while it is up and resumes
// it when it closes, as a phone does, so results reach the game after the resume.
#include <functional>
#include <memory>
#include <string>

namespace pelorin {

enum class AdFormat { Rewarded, Interstitial, Video, Banner };

// Where a banner is shown.
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

class Ad {
public:
    explicit Ad(AdFormat format) : format_(format) {}
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat Format() const { return format_; }
    bool IsFullScreen() const { return format_ != AdFormat::Banner; }

    std::function<void()> OnLoaded;
    std::function<void(const std::string& error)> OnFailedToLoad;
    std::function<void()> OnOpened;
    std::function<void()> OnRewarded;  // a rewarded video was watched to the end
    std::function<void()> OnClosed;
    std::function<void(const std::string& error)> OnFailedToShow;

    // Starts a load unless one is running or the ad is loaded.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // A full-screen ad takes the screen (and is used up); a banner shows its strip.
    virtual void Show() = 0;
    virtual void Hide() {}
    // Where a banner goes when it is shown next.
    void SetBannerPosition(BannerPosition position) { bannerPosition_ = position; }
    BannerPosition GetBannerPosition() const { return bannerPosition_; }
    // Forgets the ad: nothing shows and no notification comes any more.
    virtual void Release() = 0;

protected:
    // Runs a copy, so a handler may replace or clear itself.
    static void Notify(const std::function<void()>& handler) {
        if (auto copy = handler) copy();
    }
    static void Notify(const std::function<void(const std::string&)>& handler, const std::string& error) {
        if (auto copy = handler) copy(error);
    }
    // The app's pause around a full-screen ad.
    static void PauseApp(bool paused);

private:
    AdFormat format_;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::shared_ptr<Ad> Create(AdFormat format, const std::string& unitId) = 0;

    // What the player saw, for a run's summary.
    int RewardedWatched() const { return rewardedWatched_; }
    int FullScreenShown() const { return fullScreenShown_; }
    void NoteRewardedWatched() { ++rewardedWatched_; }
    void NoteFullScreenShown() { ++fullScreenShown_; }

private:
    int rewardedWatched_ = 0;  // rewarded videos watched to the end
    int fullScreenShown_ = 0;  // static and video interstitials shown
};

}  // namespace pelorin
