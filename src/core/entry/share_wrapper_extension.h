#pragma once
// Entry points into paid sharing for the unlock notice; without the share wrapper nothing is
// offered and nothing is paid.
#include <functional>
#include <string>

#include "core/entry/entry_point.h"

namespace pelorin {

class ShareWrapperExtension {
public:
    struct Hooks {
        static constexpr const char* Name = "ShareWrapper";
        std::function<bool()> CanFbShare{};
        std::function<void()> ShareApp{};
        std::function<void(const std::string& text, const std::string& uri)> ShareImageFb{};
    };
    using Entry = EntryPoint<Hooks>;

    static bool CanFbShare();
    static void ShareApp();
    static void ShareImageFb(const std::string& text, const std::string& uri);
};

}  // namespace pelorin
