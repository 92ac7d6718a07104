#pragma once
// The device services the game reaches through the engine.
#include <memory>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/event_tracker.h"
#include "platform/sdk/house_ad_network.h"
#include "platform/sdk/java_bridge.h"
#include "platform/sdk/rating_prompt.h"
#include "platform/sdk/share_sheet.h"
#include "platform/ui/text_measure.h"

namespace pelorin {

struct Services {
    std::unique_ptr<Preferences> preferences = std::make_unique<MemoryPreferences>();
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::unique_ptr<Application> application = std::make_unique<Application>();
    Random random;
    Resources resources;
    Screen screen;
    // The phone's SDKs, or their desktop stand-ins.
    std::unique_ptr<AdNetwork> ads = std::make_unique<HouseAdNetwork>();
    std::unique_ptr<ShareSheet> share = std::make_unique<OverlayShareSheet>();
    std::unique_ptr<RatingPrompt> rating = std::make_unique<OverlayRatingPrompt>();
    std::unique_ptr<EventTracker> tracker;  // none: events reach only the log
    std::unique_ptr<JavaBridge> java;       // only on Android
    TextMeasure::Function measureText;  // installed by the backend that draws texts
};

}  // namespace pelorin
