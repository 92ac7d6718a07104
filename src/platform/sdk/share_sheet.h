#pragma once
// The platform's sharing: whether an app is installed, and a sheet that hands a text (with a link
// and files) to another app. The answer comes later, when the player has chosen.
#include <functional>
#include <string>
#include <vector>

namespace pelorin {

struct ShareRequest {
    std::string text, subject, link;
    std::vector<std::string> filePaths;
    std::string mimeType;
    bool chooser = false;
    std::string chooserTitle;
    std::string targetPackage;  // empty: any app
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool IsAppInstalled(const std::string& package) const = 0;
    // `done(true)` once the share went out, `done(false)` when the player cancelled or it failed.
    virtual void Share(const ShareRequest& request, std::function<void(bool shared)> done) = 0;
};

// The desktop's sheet: an overlay with Share and Cancel; Share puts the text and the link on the
// clipboard. No phone app is installed here.
class OverlayShareSheet : public ShareSheet {
public:
    bool IsAppInstalled(const std::string& package) const override { return false; }
    void Share(const ShareRequest& request, std::function<void(bool shared)> done) override;
};

// For tests: keeps the requests; the test answers the open one.
class ScriptedShareSheet : public ShareSheet {
public:
    bool IsAppInstalled(const std::string& package) const override;
    void Share(const ShareRequest& request, std::function<void(bool shared)> done) override;
    // Answers the request that waits, if any.
    void Answer(bool shared);

    std::vector<std::string> installed;
    std::vector<ShareRequest> requests;
    std::function<void(bool)> pending;
};

}  // namespace pelorin
