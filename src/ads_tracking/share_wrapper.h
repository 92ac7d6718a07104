#pragma once
// Paid sharing: shares go out through the platform's share sheet; a share that went out pays
// the share reward once per unlock notice (its share button is hidden after it).
#include <functional>
#include <string>

#include "core/entry/entry_point.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class SceneObject;

enum class SocialType { Instagram = 0, Facebook = 1, SystemShare = 2 };
enum class ShareStatus { Success = 0, Failure = 1, AppNotInstalled = 2 };
enum class ShareMediaType { Image = 1, Video = 2 };

class ShareWrapper : public Component {
public:
    static constexpr const char* Subject = "Pelorin";
    static constexpr const char* ChooserTitle = "Select sharing app";

    static inline Ref<ShareWrapper> Instance;

    // Settings.
    int shareReward = 15;
    std::string storeUrl = "https://pelorin.example/store";
    bool _CanFbShare = true;  // on the desktop the share sheet stands in for the app
    Ref<SceneObject> _UiUnlockManager;  // the unlock notice's share button, hidden after a paid share

    using Done = std::function<void(ShareStatus)>;

    // Shares the store link through the share sheet and pays when it went out.
    void ShareApp();
    // Shares `text` (and the picture at `uri`, when it exists) to the Facebook target and pays
    // only on Success.
    void ShareImageFb(const std::string& handline, const std::string& subject, const std::string& text,
                      const std::string& uri);
    void ShareText(const std::string& handline, const std::string& subject, const std::string& text);
    void ShareImage(const std::string& handline, const std::string& subject, const std::string& text,
                    const std::string& filePath);
    void ShareImageInstagram(const std::string& handline, const std::string& subject, const std::string& text,
                             const std::string& filePath);
    void ShareVideo() {}
    void ShareVideoFb() {}
    void ShareVideoInstagram() {}
    void SaveIntoGallery() {}
    void Init() {}

    // The share itself; `done` gets the status (at once for AppNotInstalled, else once the sheet
    // answered).
    void PlatformShare(ShareMediaType type, SocialType socialType, const std::string& text,
                       const std::string& pathToImage, Done done = {});
    bool IsAppInstalled(const std::string& bundleID) const;
    bool CanShare(SocialType type) const;
    bool CanFbShare() const { return CanShare(SocialType::Facebook); }
    bool CanInstShare() const { return CanShare(SocialType::Instagram); }
    // Pays for a share that went out.
    void ShareCallback(bool result);

    static const char* PackageOf(SocialType type);
    // "file://" and the percent-encoded absolute path of an existing file; empty otherwise.
    static std::string FileUri(const std::string& path);

    bool IsSharing() const { return sharing_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool sharing_ = false;  // a sheet is open: a second request waits for nothing
    EntryToken entry_, panel_;
};

}  // namespace pelorin
