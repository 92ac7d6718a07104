#pragma once
// The platform's rating prompt: whether it may be shown now, and showing it; when the player
// chooses to rate, the store page opens and the given action runs, and it asks no more.
#include <functional>
#include <string>

namespace pelorin {

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual bool CanRequest() const = 0;
    virtual void Show(const std::string& storeUrl, std::function<void()> onRate) = 0;
};

// The desktop's prompt: an overlay with Rate and Not now. Rate opens the store page in the
// browser (http and https addresses only) and keeps a mark in the save data that the player
// rated, so it is never offered again.
class OverlayRatingPrompt : public RatingPrompt {
public:
    static constexpr const char* RatedKey = "RatePromptRated";

    bool CanRequest() const override;
    void Show(const std::string& storeUrl, std::function<void()> onRate) override;
};

// For tests: allows requests until the test says otherwise and counts the prompts; Rate() plays
// the player's choice.
class ScriptedRatingPrompt : public RatingPrompt {
public:
    bool CanRequest() const override { return allowed; }
    void Show(const std::string& storeUrl, std::function<void()> onRate) override {
        ++shown;
        lastUrl = storeUrl;
        pending = std::move(onRate);
    }
    void Rate() {
        if (pending) pending();
    }

    bool allowed = true;
    int shown = 0;
    std::string lastUrl;
    std::function<void()> pending;
};

// An address the browser may be asked to open: http:// or https:// followed by something.
bool IsWebAddress(const std::string& address);

}  // namespace pelorin
