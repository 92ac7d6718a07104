#pragma once
// The device services the game reaches through the engine.
#include <memory>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/ui/text_measure.h"

namespace pelorin {

struct Services {
    std::unique_ptr<Preferences> preferences = std::make_unique<MemoryPreferences>();
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::unique_ptr<Application> application = std::make_unique<Application>();
    Random random;
    Resources resources;
    Screen screen;
    TextMeasure::Function measureText;  // installed by the backend that draws texts
};

}  // namespace pelorin
