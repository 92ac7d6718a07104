/*
 * Turns a share request into one yes-or-no answer through a callback, either from a modal's two
 * buttons or from a test's call. The overlay version builds the text first, then opens the modal
 * on the SDK stage; its callback outlives the call inside the button handlers. The scripted
 * version only stores the request and callback until Answer runs.
 */
#include "platform/sdk/share_sheet.h"

#include <algorithm>
#include <memory>

#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/sdk/sdk_stage.h"

namespace pelorin {

void OverlayShareSheet::Share(const ShareRequest& request, std::function<void(bool shared)> done) {
    // Without an engine the answer is given before Share returns, so callers must cope with an
    // immediate callback.
    if (!Engine::HasCurrent()) {
        if (done) done(false);
        return;
    }
    Localization& texts = Localization::Instance();
    // Shared by both buttons, so the answer is given once whichever is pressed.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    std::string text = request.text;
    // Text "Hi" with link "L" becomes "Hi L"; empty text becomes "L"; text already containing the
    // link stays unchanged.
    if (!request.link.empty() && text.find(request.link) == std::string::npos)
        text += (text.empty() ? "" : " ") + request.link;
    SdkStage::ModalContent content;
    content.name = "ShareSheet";
    content.title = texts.GetText("Text_label_share_sheet");
    content.body = texts.GetText("Text_description_share_sheet");
    content.picture = "ad_card_promo";
    content.buttons.emplace_back(texts.GetText("Text_label_share"), [answer, text] {
        if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
        bool copied = Engine::Current().GetServices().application->SetClipboardText(text);
        if (auto f = std::exchange(*answer, {})) f(copied);
    });
    content.buttons.emplace_back(texts.GetText("Text_label_cancel"), [answer] {
        if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
        if (auto f = std::exchange(*answer, {})) f(false);
    });
    // When no modal opens, no button can answer, so the failure is reported here.
    if (!SdkStage::Get().OpenModal(content))
        if (auto f = std::exchange(*answer, {})) f(false);
}

bool ScriptedShareSheet::IsAppInstalled(const std::string& package) const {
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}

void ScriptedShareSheet::Share(const ShareRequest& request, std::function<void(bool shared)> done) {
    requests.push_back(request);
    // A second Share before Answer replaces the first callback, which then never runs, though both
    // requests stay recorded.
    pending = std::move(done);
}

void ScriptedShareSheet::Answer(bool shared) {
    // Emptying pending before the call lets the callback start another Share without its new
    // callback being wiped.
    if (auto f = std::exchange(pending, {})) f(shared);
}

}  // namespace pelorin
