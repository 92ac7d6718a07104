#pragma once
// The game's data tables and texts, loaded as the binary loads them at start-up, for a benchmark
// that boots a real scene. Answers what went wrong, or the empty text.
#include <string>

#include "core/records/game_catalogue.h"
#include "localization/application_language.h"
#include "platform/resources.h"

namespace pelorin::bench {

inline std::string LoadGameTables(const Resources& resources) {
    if (std::string error = GameCatalogue::Load(resources); !error.empty()) return error;
    return ApplicationLanguage::LoadLanguageTables(resources);
}

}  // namespace pelorin::bench
