#pragma once
// What the game asks of the application and the device.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace pelorin {

class Application {
public:
    virtual ~Application() = default;
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    // The system language as an English name ("English", "French", ...), from the locale.
    virtual std::string SystemLanguage() const;
    virtual std::string Platform() const { return "desktop"; }
    // Opens a web address (others are refused) with the backend's opener, else with xdg-open.
    virtual void OpenURL(const std::string& address);
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    // A non-empty http:// or https:// address (the scheme in any case), the only kind opened.
    static bool IsWebAddress(const std::string& address);
    // The clipboard. The backend hands over its writer; without one the text is only kept here.
    bool SetClipboardText(const std::string& text) {
        clipboard_ = text;
        return clipboardWriter_ ? clipboardWriter_(text) : true;
    }
    const std::string& ClipboardText() const { return clipboard_; }
    void SetClipboardWriter(std::function<bool(const std::string&)> writer) { clipboardWriter_ = std::move(writer); }
    // Asks the host loop to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Maps a locale text such as "fr_FR.UTF-8" to a language name.
    static std::string LanguageFromLocale(const std::string& locale);

private:
    int targetFrameRate_ = -1;
    bool multiTouch_ = true;
    bool quitRequested_ = false;
    std::string clipboard_;
    std::function<bool(const std::string&)> clipboardWriter_;
    std::function<void(const std::string&)> urlOpener_;
};

// For tests: records the addresses it was asked to open and reports a set language.
class FakeApplication : public Application {
public:
    std::string SystemLanguage() const override { return language; }
    void OpenURL(const std::string& address) override { opened.push_back(address); }
    std::string language = "English";
    std::vector<std::string> opened;
};

struct Screen {
    int width = 720;
    int height = 1280;
    Rect safeArea{0, 0, 720, 1280};
    float dpi = 160;
};

}  // namespace pelorin
