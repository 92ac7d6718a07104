/*
 * Relays sharing calls to the installed hooks; the availability query falls back to false, so
 * callers see sharing as unavailable.
 */
#include "core/entry/share_wrapper_extension.h"

namespace pelorin {

bool ShareWrapperExtension::CanFbShare() { return Entry::Call(&Hooks::CanFbShare, false); }

void ShareWrapperExtension::ShareApp() { Entry::Run(&Hooks::ShareApp); }

void ShareWrapperExtension::ShareImageFb(const std::string& text, const std::string& uri) {
    Entry::Run(&Hooks::ShareImageFb, text, uri);
}

}  // namespace pelorin
