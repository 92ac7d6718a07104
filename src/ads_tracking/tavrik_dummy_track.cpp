/*
 * Turns recordings into log lines and answers false to both forms, so no event counts as sent; the
 * form with a dictionary logs neither its key nor its entries.
 */
#include "ads_tracking/tavrik_dummy_track.h"

#include "platform/log.h"

namespace pelorin {

bool TavrikDummyTrack::RecordEvent(const std::string& key, int count) {
    Log::Info("RecordEvent[ key:" + key + " count:" + std::to_string(count) + "]");
    return false;
}

bool TavrikDummyTrack::RecordEvent(const std::string& key, const Dictionary& dic, int count) {
    Log::Info("RecordEvent From Editor");
    return false;
}

void TavrikDummyTrack::StartEvent(const std::string& key) { Log::Info("StartEvent" + key); }

void TavrikDummyTrack::EndEvent(const std::string& key) { Log::Info("EndEvent" + key); }

}  // namespace pelorin
