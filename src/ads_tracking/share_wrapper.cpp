/*
 * Sends text, a link and an optional image to the platform's share sheet and rewards a successful
 * share. The public share methods choose a target and hand over to PlatformShare, which builds the
 * request and uses sharing_ to let one share run at a time. ShareApp and ShareImageFb also pass a
 * callback leading to ShareCallback, which grants the diamonds; the other share methods pass none
 * and so pay nothing. The first instance to wake holds the entry points and the panel offer until
 * it is destroyed.
 */
#include "ads_tracking/share_wrapper.h"

#include <cstdio>
#include <filesystem>

#include "board/diamond_grant.h"
#include "ads_tracking/ctavrik_trace.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/share_wrapper_extension.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {

const bool resetRegistered = (StaticReset::Register([] { ShareWrapper::Instance.Reset(); }), true);

}  // namespace

// An empty name means no particular app is targeted, and PlatformShare then skips its check for an
// installed app.
const char* ShareWrapper::PackageOf(SocialType type) {
    switch (type) {
        case SocialType::Instagram: return "com.instagram.android";
        case SocialType::Facebook: return "com.facebook.katana";
        default: return "";
    }
}

// Gives an empty string for an empty path, a missing file or anything but a regular file, and
// PlatformShare then sends the request without an attachment.
std::string ShareWrapper::FileUri(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code passed in, the filesystem calls report failure through it instead of
    // throwing.
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return {};
    std::string absolute = fs::absolute(path, ec).lexically_normal().string();
    if (ec) return {};
    std::string uri = "file://";
    for (unsigned char c : absolute) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
}

void ShareWrapper::Awake() {
    (void)resetRegistered;
    // A later instance installs nothing, and the matching check in OnDestroy keeps it from
    // clearing the first one's instance.
    if (Instance.Get()) return;
    Instance = this;
    Ref<ShareWrapper> self(this);
    entry_ = ShareWrapperExtension::Entry::Install({
        .CanFbShare = [self] {
            ShareWrapper* s = self.Get();
            return s && s->CanFbShare();
        },
        .ShareApp = [self] {
            if (ShareWrapper* s = self.Get()) s->ShareApp();
        },
        .ShareImageFb = [self](const std::string& text, const std::string& uri) {
            if (ShareWrapper* s = self.Get()) s->ShareImageFb("", "", text, uri);
        },
    });
    panel_ = PanelDirectory::Offer("share", [self] {
        if (ShareWrapper* s = self.Get()) s->ShareApp();
    });
}

void ShareWrapper::OnDestroy() {
    if (Instance.Get() != this) return;
    entry_.Reset();
    panel_.Reset();
    Instance.Reset();
}

bool ShareWrapper::IsAppInstalled(const std::string& bundleID) const {
    Log::Info(" ********LaunchOtherApp ");
    ShareSheet* sheet = GetObject().GetEngine().GetServices().share.get();
    return sheet && sheet->IsAppInstalled(bundleID);
}

bool ShareWrapper::CanShare(SocialType type) const {
    if (type == SocialType::SystemShare) return true;
    // Away from the phone the desktop sheet is the target; whether it is offered is a setting.
    if (type == SocialType::Facebook && GetObject().GetEngine().GetServices().application->Platform() != "android")
        return _CanFbShare;
    return IsAppInstalled(PackageOf(type));
}

void ShareWrapper::PlatformShare(ShareMediaType type, SocialType socialType, const std::string& text,
                                 const std::string& pathToImage, Done done) {
    std::string package = PackageOf(socialType);
    // Tested before the busy check, so a missing app is reported as such even while another share
    // is running.
    if (!package.empty() && !CanShare(socialType)) {
        if (done) done(ShareStatus::AppNotInstalled);
        return;
    }
    ShareSheet* sheet = GetObject().GetEngine().GetServices().share.get();
    if (!sheet || sharing_) {
        if (done) done(ShareStatus::Failure);
        return;
    }
    ShareRequest request;
    request.text = text;
    request.subject = Subject;
    request.link = storeUrl;
    if (std::string uri = FileUri(pathToImage); !uri.empty()) request.filePaths.push_back(uri);
    request.mimeType = socialType == SocialType::Facebook ? "image/png" : "text/html";
    request.chooser = false;
    request.chooserTitle = ChooserTitle;
    request.targetPackage = package;
    // Set before the call because the sheet might answer during it. Set afterwards, it would
    // overwrite the cleared flag and every later share would be refused.
    sharing_ = true;
    Ref<ShareWrapper> self(this);
    sheet->Share(request, [self, done](bool shared) {
        // Cleared before done runs, so done may start another share. The caller still gets its
        // status when this component is gone.
        if (ShareWrapper* s = self.Get()) s->sharing_ = false;
        if (done) done(shared ? ShareStatus::Success : ShareStatus::Failure);
    });
}

void ShareWrapper::ShareApp() {
    Ref<ShareWrapper> self(this);
    PlatformShare(ShareMediaType::Image, SocialType::SystemShare, storeUrl, "", [self](ShareStatus status) {
        if (ShareWrapper* s = self.Get()) s->ShareCallback(status == ShareStatus::Success);
    });
}

void ShareWrapper::ShareImageFb(const std::string&, const std::string&, const std::string& text,
                                const std::string& uri) {
    // Without this return, a second call during a share would be refused by PlatformShare but find
    // sharing_ still set by the first, and record an event for a share that never began.
    if (sharing_) return;
    Ref<ShareWrapper> self(this);
    PlatformShare(ShareMediaType::Image, SocialType::Facebook, text, uri, [self](ShareStatus status) {
        if (ShareWrapper* s = self.Get()) s->ShareCallback(status == ShareStatus::Success);
    });
    // Still set here means that the sheet took the request and hasn't answered yet; a request
    // refused for a missing app or a missing sheet leaves it false.
    if (sharing_) CtavrikTrace::RecordEvent("Share", false);
}

void ShareWrapper::ShareText(const std::string&, const std::string&, const std::string& text) {
    PlatformShare(ShareMediaType::Image, SocialType::SystemShare, text, "");
}

void ShareWrapper::ShareImage(const std::string&, const std::string&, const std::string& text,
                              const std::string& filePath) {
    PlatformShare(ShareMediaType::Image, SocialType::SystemShare, text, filePath);
}

void ShareWrapper::ShareImageInstagram(const std::string&, const std::string&, const std::string& text,
                                       const std::string& filePath) {
    PlatformShare(ShareMediaType::Image, SocialType::Instagram, text, filePath);
}

void ShareWrapper::ShareCallback(bool result) {
    // Only ShareStatus::Success arrives as true, so a failed share or a missing app ends here
    // without a reward.
    if (!result) return;
    Log::Info("ShareCallback result = True");
    if (SceneObject* button = _UiUnlockManager.Get()) button->SetActive(false);
    GrantDiamonds(this, shareReward);
    CtavrikTrace::RecordEvent("ShareFB", 1, false);
}

}  // namespace pelorin
