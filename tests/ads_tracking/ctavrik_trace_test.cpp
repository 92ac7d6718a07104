// Event tracking: unique events once per installation (also across a restart), marked only once
// the tracker took them; the count-less form counts 1; the Android tracker's calls and its
// segmentation text; no front object, no event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_tracking/ads_fixture.h"
#include "ads_tracking/tavrik_dummy_track.h"
#include "ads_tracking/tavrik_track_android.h"
#include "core/entry/ctavrik_trace_extension.h"
#include "platform/sqlite_preferences.h"
#include "testkit/temp_dir.h"

namespace pelorin::testing {
namespace {

// The directory is made outside the loop, so both runs open the same save file, while each run has
// a new world and a new tracker. Only the stored mark can carry over.
TEST(CtavrikTrace, AUniqueEventGoesOutOncePerInstallationAcrossARestart) {
    TempDir dir;
    std::string save = (dir / "pelorin.db").string();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        AdsFixture f;
        // The saved preferences must be in place before the first event, since the uniqueness mark
        // is read from and written to them.
        f.World().GetEngine().GetServices().preferences = SqlitePreferences::Open(save);
        CtavrikTraceExtension::RecordEvent("PlayerLv5", 1, true);
        CtavrikTraceExtension::RecordEvent("PlayerLv5", 1, true);  // level 5 reached again
        CtavrikTraceExtension::RecordEvent("Challenge_Lv2", 1, false);
        // The tracker starts empty in each run. Run 0 sends the first of the two calls; run 1
        // sends neither, because the mark was found in the file.
        EXPECT_EQ(f.Events("PlayerLv5"), run == 0 ? 1 : 0);
        EXPECT_EQ(f.Events("Challenge_Lv2"), 1) << "not unique: every time";
        // Ends the run with a pause, as the application does, before the next pass opens the same
        // file.
        f.World().GetEngine().SendApplicationPause(true);
    }
}

TEST(CtavrikTrace, AUniqueEventTheTrackerDroppedIsTriedAgain) {
    AdsFixture f;
    f.Tracker().accepting = false;
    CtavrikTraceExtension::RecordEvent("Level_7", 1, true);
    // The mark's key is "tavrik" followed by the event key. It must stay 0 after a refusal, or the
    // event would be lost for good.
    EXPECT_EQ(f.World().Prefs().GetInt("tavrikLevel_7", 0), 0);
    f.Tracker().accepting = true;
    CtavrikTraceExtension::RecordEvent("Level_7", 1, true);
    // Repeats the event after it was taken. The refused, accepted and repeated calls together
    // count as 1.
    CtavrikTraceExtension::RecordEvent("Level_7", 1, true);
    EXPECT_EQ(f.Events("Level_7"), 1);
    EXPECT_EQ(f.World().Prefs().GetInt("tavrikLevel_7", 0), 1);
}

TEST(CtavrikTrace, TheCountlessFormCountsOneAndSegmentationsGoAlong) {
    AdsFixture f;
    // The false is the unique flag and not a count of 0; the form without a count has to supply 1
    // itself.
    CtavrikTraceExtension::RecordEvent("Share", false);
    CtavrikTraceExtension::RecordEvent("Wheel", {{"prize", "coins"}}, 2, false);
    ASSERT_EQ(f.Tracker().events.size(), 2u);
    EXPECT_EQ(f.Tracker().events[0].count, 1);
    EXPECT_EQ(f.Tracker().events[1].count, 2);
    EXPECT_EQ(f.Tracker().events[1].segmentation.at("prize"), "coins");
}

TEST(CtavrikTrace, TheTrackerStopsWhileTheAppIsAway) {
    AdsFixture f;
    // The tracker may already have started during set-up, so the resume is measured as one start
    // more than this.
    int starts = f.Tracker().starts;
    f.World().GetEngine().SendApplicationPause(true);
    f.World().GetEngine().SendApplicationPause(false);
    EXPECT_EQ(f.Tracker().stops, 1);
    EXPECT_EQ(f.Tracker().starts, starts + 1);
}

TEST(CtavrikTrace, WithoutTheFrontObjectNothingIsSent) {
    AdsFixture f;
    // Destruction takes effect with the next step, so the static call must come after it. The
    // missing object leads to a log line and no mark, so the event can still be sent later.
    Destroy(&CtavrikTrace::Instance->GetObject());
    f.World().Step();
    CtavrikTrace::RecordEvent("PlayerLv2", 1, true);
    EXPECT_TRUE(f.World().Logs().Contains("not inited!"));
    EXPECT_EQ(f.Events("PlayerLv2"), 0);
    EXPECT_EQ(f.World().Prefs().GetInt("tavrikPlayerLv2", 0), 0);
}

TEST(TavrikDummyTrack, WritesItsLineAndSendsNothing) {
    TestWorld world;
    TavrikDummyTrack dummy;
    // False tells the caller that the event was not taken, though the line was logged.
    EXPECT_FALSE(dummy.RecordEvent("Banner", 1));
    EXPECT_FALSE(dummy.RecordEvent("testOnGUI"));
    EXPECT_TRUE(world.Logs().Contains("RecordEvent[ key:Banner count:1]"));
    EXPECT_TRUE(world.Logs().Contains("RecordEvent[ key:testOnGUI count:1]")) << "the count-less form counts 1";
}

TEST(TavrikTrackAndroid, SegmentationTextEscapesItsSeparators) {
    // Making the text needs no Java calls, so a null bridge is enough.
    TavrikTrackAndroid track(nullptr);
    Dictionary empty;
    EXPECT_EQ(track.ConvertMapToString(nullptr), "");
    EXPECT_EQ(track.ConvertMapToString(&empty), "");
    Dictionary plain{{"a", "1"}, {"b", "2"}};
    // Each pair ends with a semicolon, the last one too. A null map and an empty map both give an
    // empty text.
    EXPECT_EQ(track.ConvertMapToString(&plain), "a=1;b=2;");
    Dictionary odd{{"k=1", "x;y\\z"}};
    // Backslash, equals sign and semicolon each get a backslash in front. The key k=1 becomes k\=1
    // and the value x;y\z becomes x\;y\\z, so the unescaped separators still mark where the pairs
    // divide.
    EXPECT_EQ(track.ConvertMapToString(&odd), "k\\=1=x\\;y\\\\z;");
}

// The recorded list fixes the call order: the server address is set before init, and forced
// posting and the location check follow it. Handle 1 is the activity, released when Init ends;
// handle 2 is the tracker, kept for later events.
TEST(TavrikTrackAndroid, InitDrivesTheJavaTrackerInOrder) {
    AdsFixture f;
    CtavrikTrace& settings = *CtavrikTrace::Instance;
    settings.appkey_android = "KEY";
    settings.tracePort = "https://track.example";
    RecordingJavaBridge bridge;
    TavrikTrackAndroid track(&bridge);
    track.Init(settings);
    track.RecordEvent("PlayerLv2");
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "activity #1", "new com.tavrik.track.TavrikTrack(#1)", "#2.enableCrashReporting()",
                                "#2.setLoggingEnabled(false)", "#2.setServerURL(\"https://track.example\")",
                                "#2.init(\"KEY\")", "#2.setHttpPostForced(true)", "#2.checkLocation()", "release #1",
                                "#2.recordEvent(\"PlayerLv2\", 1)"}));
}

TEST(TavrikTrackAndroid, AJavaErrorEndsInitThereAndIsLogged) {
    AdsFixture f;
    RecordingJavaBridge bridge;
    // Makes the bridge fail at the init call. The steps after it are skipped except for the
    // release, and the start action stays empty, so a half-made tracker is not driven by the app's
    // lifecycle.
    bridge.failOn = "init";
    TavrikTrackAndroid track(&bridge);
    track.Init(*CtavrikTrace::Instance);
    EXPECT_EQ(bridge.calls.back(), "release #1") << "the activity is released in every case";
    EXPECT_TRUE(f.World().Logs().Contains("init failed"));
    EXPECT_FALSE(track.OnStart) << "the lifecycle actions are not set";
}

}  // namespace
}  // namespace pelorin::testing
