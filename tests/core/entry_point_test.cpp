/*
 * Drives a static table of optional hooks that callers reach by member pointer, each call carrying
 * the default to return when nothing can answer. Install puts a table in place and returns a
 * token; resetting or destroying that token removes the table, unless a later install has already
 * replaced it. The fixture resets the process state and captures the log before each test, because
 * the table and its one-time miss line outlive a single test body.
 */
#include "core/entry/entry_point.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/static_reset.h"

namespace pelorin {
namespace {

// Name is the part of the miss line that varies by hook table, so kMissing has to repeat it
// exactly. Both hooks start empty, which lets a test install just one of them.
struct ProbeHooks {
    static constexpr const char* Name = "ProbeManager";
    std::function<int(int)> Twice{};
    std::function<void(std::string)> Say{};
};
using Probe = EntryPoint<ProbeHooks>;

const std::string kMissing = "[Entry] no ProbeManager installed; using the default";

class EntryPointTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the log capture is already in place when
    // the reset happens.
    EntryPointTest() { StaticReset::RunAll(); }
    int Misses() const { return logs_.Count(kMissing); }
    LogCapture logs_;
};

TEST_F(EntryPointTest, CallsTheInstalledHooksAndTheDefaultOtherwise) {
    std::string said;
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, -1, 4), -1);
    Probe::Run(&ProbeHooks::Say, std::string("lost"));
    EXPECT_FALSE(Probe::Has(&ProbeHooks::Twice));
    // Both the Call and the Run above found no table, yet one line was logged in total.
    ASSERT_EQ(Misses(), 1) << "one line however often the missing manager is called";
    for (const LogCapture::Line& line : logs_.Lines()) {
        if (line.text == kMissing) {
            EXPECT_EQ(line.level, LogLevel::Debug);
        }
    }

    {
        EntryToken token = Probe::Install({.Twice = [](int v) { return v * 2; },
                                           .Say = [&](std::string text) { said = std::move(text); }});
        EXPECT_TRUE(token.IsInstalled());
        EXPECT_TRUE(Probe::IsInstalled());
        EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, -1, 4), 8);
        Probe::Run(&ProbeHooks::Say, std::string("hello"));
        EXPECT_EQ(said, "hello");
        EXPECT_TRUE(Probe::Has(&ProbeHooks::Say));
    }
    EXPECT_FALSE(Probe::IsInstalled()) << "the token took its hooks with it";
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, -1, 4), -1);
    EXPECT_EQ(Misses(), 2) << "an install re-arms the line for the next time the manager is gone";
}

TEST_F(EntryPointTest, AnEmptyHookInAnInstalledTableAnswersTheDefault) {
    EntryToken token = Probe::Install({.Twice = [](int v) { return v * 2; }});
    Probe::Run(&ProbeHooks::Say, std::string("nobody listens"));
    EXPECT_FALSE(Probe::Has(&ProbeHooks::Say));
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 5), 10);
    // An empty hook is reported with the same line as an absent manager, even though a table is
    // installed.
    EXPECT_EQ(Misses(), 1);
}

TEST_F(EntryPointTest, ALaterInstallReplacesAndOutlivesTheEarlierToken) {
    EntryToken first = Probe::Install({.Twice = [](int) { return 1; }});
    EntryToken second = Probe::Install({.Twice = [](int) { return 2; }});
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 0), 2);
    first.Reset();
    // The token gives up its claim although the table it had installed was already gone.
    EXPECT_FALSE(first.IsInstalled());
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 0), 2) << "the first token must not remove the second table";
    second.Reset();
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 0), 0);
}

TEST_F(EntryPointTest, AMovedTokenKeepsTheHooksUntilItsNewOwnerGoes) {
    EntryToken outer;
    {
        EntryToken made = Probe::Install({.Twice = [](int) { return 1; }});
        EntryToken moved(std::move(made));
        EXPECT_FALSE(made.IsInstalled());  // the moved-from state is the point
        // Ownership has passed from made to moved to outer, so the end of this scope destroys two
        // empty tokens and the hook still answers 1.
        outer = std::move(moved);
    }
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 0), 1) << "the moved-from tokens removed nothing";

    // Assigning over a token that holds the current table removes that table first.
    outer = Probe::Install({.Twice = [](int) { return 2; }});
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 0), 2);
    EntryToken other = Probe::Install({.Twice = [](int) { return 3; }});
    other = std::move(outer);  // drops the current table (3), takes a stale one
    EXPECT_FALSE(Probe::IsInstalled());
    // A token's IsInstalled tells whether it still holds an install, not whether that table is
    // current: other now holds table 2, which table 3 had replaced.
    EXPECT_TRUE(other.IsInstalled());
}

// A manager that goes during its own hook (a panel closing itself) removes the table mid-call; the
// running hook and what it captured must stay alive until it returns.
TEST_F(EntryPointTest, AHookMayUninstallItsOwnTable) {
    EntryToken token;
    std::string after;
    // The 64-character tail is read after the reset, so a closure destroyed along with its table
    // would show up as a use of freed memory.
    token = Probe::Install({.Say = [&token, &after, tail = std::string(64, 'x')](std::string text) {
        token.Reset();
        after = text + tail;
    }});
    Probe::Run(&ProbeHooks::Say, std::string("bye "));
    EXPECT_EQ(after, "bye " + std::string(64, 'x'));
    EXPECT_FALSE(Probe::IsInstalled());
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 7, 1), 7);
}

// Between tests the process state is reset: a miss is logged afresh, an installed table stays with
// its token.
TEST_F(EntryPointTest, TheProcessResetReArmsTheLineAndKeepsInstalledTables) {
    Probe::Run(&ProbeHooks::Say, std::string());
    StaticReset::RunAll();
    Probe::Run(&ProbeHooks::Say, std::string());
    EXPECT_EQ(Misses(), 2);

    EntryToken token = Probe::Install({.Twice = [](int v) { return v; }});
    StaticReset::RunAll();
    EXPECT_EQ(Probe::Call(&ProbeHooks::Twice, 0, 9), 9);
}

}  // namespace
}  // namespace pelorin
