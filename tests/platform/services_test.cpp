// Device services: random numbers, the log, clocks, data files, the system language and opening
// an address in the browser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "testkit/temp_dir.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory, named after this suite.
class TempDir : public testing::TempDir {
public:
    // Inside this namespace the name TempDir now means this class and hides the testkit one it
    // derives from.
    TempDir() : testing::TempDir("pelorin-services") {}
};

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    // A value of nullopt removes the variable, which is not the same as setting it to an empty
    // string.
    void Set(const char* name, std::optional<std::string> value) {
        // Only the first Set of a name records the old value. A test may set PATH twice, as the
        // fixture and MissingOpenerIsAWarning do together, and the destructor still restores what
        // was there before both.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string at once, because the pointer from getenv may stop being valid
            // when the variable is changed.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Also runs when an ASSERT leaves the test early, so later tests in the process see the old
    // environment.
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // nullopt records that the variable was not set, so restoring removes it again.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ServicesRandom, IntegerRangesExcludeTheTopFloatRangesStayInside) {
    Random r(99);
    std::set<int> seen;
    // Enough draws over four possible values that missing one of them is practically impossible,
    // so the set comparison below checks both ends of the range.
    for (int i = 0; i < 3000; ++i) {
        int v = r.Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range answers its bottom";
    // A reversed range counts as empty too and answers its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    // Both start on the wrong side of the range, so the first draw replaces them: with v = 0.4, lo
    // becomes 0.4 and hi becomes 0.4.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Each end strip is 0.01 wide out of 0.6, so about 330 of the 20000 draws should fall in it.
    // This catches a generator that stays in bounds but never gets near the ends.
    EXPECT_LT(lo, 0.11f);
    EXPECT_GT(hi, 0.69f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(ServicesRandom, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Seeding again after 20 draws must rewind to the first number, with nothing left over from
    // the earlier state.
    a.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), sa[0]);

    // Test worlds are seeded: the same seed replays the same game.
    auto firstDraws = [](std::uint64_t seed) {
        // Every call builds a new world, so equal results can come only from the seed.
        testing::TestWorld w(seed);
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) out.push_back(w.GetEngine().GetServices().random.Range(0, 1 << 30));
        return out;
    };
    EXPECT_EQ(firstDraws(3), firstDraws(3));
    EXPECT_NE(firstDraws(3), firstDraws(4));
}

TEST(ServicesLog, CapturesSeeLinesVerbatimWithTheirLevel) {
    LogCapture outer;
    // Held in an optional so that it can end before outer does, while lines are still being
    // logged.
    std::optional<LogCapture> inner(std::in_place);
    // Keeps these lines out of the test's output; the captures must receive them all the same.
    Log::SetStderrEnabled(false);
    Log::Info("[Ad Manager] RefreshBanner!");
    Log::Error("touch trash!!!!!!!!!!!!!!!");
    inner.reset();
    // Logged after the inner capture has gone, to show that its removal leaves the outer one
    // attached.
    Log::Debug("after");
    Log::SetStderrEnabled(true);
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines()[0].text, "[Ad Manager] RefreshBanner!");
    EXPECT_EQ(outer.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(outer.Lines()[1].level, LogLevel::Error);
    EXPECT_TRUE(outer.Contains("touch trash!!!!!!!!!!!!!!!"));
    // Contains compares whole lines, so the start of a line is not enough; ContainsSubstring is
    // the one that accepts a part.
    EXPECT_FALSE(outer.Contains("touch trash"));
    EXPECT_TRUE(outer.ContainsSubstring("touch trash"));
    EXPECT_EQ(outer.Count("after"), 1);
}

TEST(ServicesClock, FakeClockMovesWithTheTestWorld) {
    testing::TestWorld w;
    double start = w.Clock().UtcNowSeconds();
    EXPECT_DOUBLE_EQ(start, 1767225600.0);
    w.StepSeconds(2.0);
    // Frame steps added to a 2026 time in seconds round to a few microseconds.
    EXPECT_NEAR(w.Clock().UtcNowSeconds() - start, 2.0, 1e-4);
    // The engine's clock service must show the same time as the world's own clock.
    EXPECT_NEAR(w.GetEngine().GetServices().clock->UtcNowSeconds() - start, 2.0, 1e-4);
    w.Clock().Advance(3600);  // the app was away for an hour
    EXPECT_NEAR(w.Clock().UtcNowSeconds() - start, 3602.0, 1e-4);

    SystemClock real;
    // std::time counts whole seconds, so the two can differ by almost one second even when both
    // are right; the tolerance leaves room for that.
    EXPECT_NEAR(real.UtcNowSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(ServicesResources, ReadsFilesUnderTheDataDirectory) {
    TempDir dir;
    fs::create_directories(dir / "data" / "i18n");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(dir / "data" / "i18n" / "en.json") << "{\"hello\": \"Hello\"}";
    Resources r;
    r.SetDataDir((dir / "data").string());
    EXPECT_TRUE(r.Exists("i18n/en.json"));
    // A directory does not count as an existing file.
    EXPECT_FALSE(r.Exists("i18n"));
    EXPECT_EQ(r.ReadText("i18n/en.json"), std::optional<std::string>("{\"hello\": \"Hello\"}"));
    // A missing file gives nullopt, which callers can tell from an empty file.
    EXPECT_EQ(r.ReadText("i18n/missing.json"), std::nullopt);

    // Found beside the executable or a few levels up, unless the environment names it.
    EnvGuard env;
    // A value inherited from the shell would win over the search tested next.
    env.Set("PELORIN_DATA_DIR", std::nullopt);
    fs::create_directories(dir / "build" / "bin");
    // The executable itself is never created; only its path is used. Both sides are compared in
    // canonical form because the temporary directory may be reached through a symlink.
    EXPECT_EQ(fs::path(Resources::FindDataDir((dir / "build" / "bin" / "pelorin").string())),
              fs::weakly_canonical(dir / "data"));
    // An installed game: <prefix>/bin/pelorin with its data in <prefix>/share/pelorin/data.
    fs::create_directories(dir / "prefix" / "bin");
    fs::create_directories(dir / "prefix" / "share" / "pelorin" / "data" / "assets");
    // Two levels above prefix/bin there is also the data directory created earlier, so this passes
    // only if the installed share directory is preferred to climbing further.
    EXPECT_EQ(fs::path(Resources::FindDataDir((dir / "prefix" / "bin" / "pelorin").string())),
              fs::weakly_canonical(dir / "prefix" / "share" / "pelorin" / "data"));
    env.Set("PELORIN_DATA_DIR", "/somewhere/data");
    // The variable's value comes back as given, although this test creates no such directory.
    EXPECT_EQ(Resources::FindDataDir((dir / "build" / "bin" / "pelorin").string()), "/somewhere/data");
}

TEST(ServicesApplication, SystemLanguageComesFromTheLocaleVariables) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        const char* expected;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. Unset, empty, C and POSIX values,
    // with or without a charset, are passed over: "C.UTF-8", "POSIX", "zh_CN.UTF-8" ends at the
    // third. If nothing is left the answer is English, while a real but unlisted language gives
    // Unknown.
    const Case cases[] = {
        {.lcAll = "fr_FR.UTF-8", .lcMessages = "de_DE.UTF-8", .lang = "ru_RU.UTF-8", .expected = "French"},
        {.lcAll = std::nullopt, .lcMessages = "ja_JP.UTF-8", .lang = "en_US.UTF-8", .expected = "Japanese"},
        {.lcAll = "", .lcMessages = "", .lang = "ru_RU.UTF-8", .expected = "Russian"},
        {.lcAll = "C", .lcMessages = std::nullopt, .lang = "ar_EG.UTF-8", .expected = "Arabic"},
        {.lcAll = "C.UTF-8", .lcMessages = "POSIX", .lang = "zh_CN.UTF-8", .expected = "ChineseSimplified"},
        {.lcAll = std::nullopt, .lcMessages = std::nullopt, .lang = "C.UTF-8", .expected = "English"},
        {.lcAll = std::nullopt, .lcMessages = std::nullopt, .lang = std::nullopt, .expected = "English"},
        {.lcAll = std::nullopt, .lcMessages = std::nullopt, .lang = "de", .expected = "German"},
        {.lcAll = std::nullopt, .lcMessages = std::nullopt, .lang = "xx_YY.UTF-8", .expected = "Unknown"},
    };
    for (const Case& c : cases) {
        // Created per case, so each one starts from the process's own locale variables.
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Application().SystemLanguage(), c.expected)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
    }
}

// The process's children that have not been reaped yet (zombies included).
std::vector<int> ChildProcesses() {
    std::vector<int> out;
    for (auto& e : fs::directory_iterator("/proc")) {
        std::string name = e.path().filename().string();
        // Only directories with all-digit names in /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(e.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // A stat line reads "pid (name) state parent ...", and the name may itself contain spaces
        // and brackets. For "42 (a) b) S 7" the last bracket is the right one, and skipping two
        // characters leaves "S 7".
        auto close = line.rfind(')');
        // A process can end between the listing and the read, which leaves an empty line here.
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        int parent;
        rest >> state >> parent;
        if (parent == getpid()) out.push_back(std::stoi(name));
    }
    return out;
}

template <class Pred>
bool WaitFor(Pred pred, int milliseconds = 5000) {
    // Counts only the sleeps, so the real time can be somewhat longer than the limit. The check
    // after the loop covers a condition that became true during the last sleep.
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pred();
}

// The order of the members matters: out is built from dir, and on destruction the environment is
// restored before the directory goes.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stand-in for xdg-open that writes down the arguments it was given.
        fs::path script = dir / "xdg-open";
        // The script writes the argument count and then one argument per line to a temporary name,
        // and renames it at the end. The output file therefore appears complete, and a test that
        // sees it exist can read it straight away.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > "
                                 "\"$PELORIN_TEST_OUT.tmp\"\n"
                                 "mv \"$PELORIN_TEST_OUT.tmp\" \"$PELORIN_TEST_OUT\"\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // The directory goes first so that this script is found before a real xdg-open; the rest
        // of PATH stays because the script itself needs mv.
        env.Set("PATH", (dir / "").string() + ":" + (path ? path : "/usr/bin:/bin"));
        env.Set("PELORIN_TEST_OUT", out.string());
    }
    std::vector<std::string> Arguments() {
        // If nothing was written the stream fails to open and the list is empty.
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    TempDir dir;
    fs::path out = dir / "args.txt";
    EnvGuard env;
    LogCapture logs;
};

TEST_F(OpenUrlTest, AddressIsOneArgumentThatNoShellSees) {
    std::string trap = (dir / "trapped").string();
    // Any shell that handled this text would run one of the touch commands and create the trap
    // file. The spaces and quotes also show whether the address gets split.
    std::string address = "https://example.com/a b?x=1&y=$(touch " + trap + ");`touch " + trap + "` 'q' \"r\" | > ;";
    Application().OpenURL(address);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }));
    // The leading "1" is the argument count, so the address arrived whole and unchanged.
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", address}));
    EXPECT_FALSE(fs::exists(trap));
    // The spawned program is waited for: no zombie stays behind.
    EXPECT_TRUE(WaitFor([] { return ChildProcesses().empty(); })) << "children left: " << ChildProcesses().size();
}

TEST_F(OpenUrlTest, OnlyWebAddressesAreOpened) {
    // Includes near misses: a scheme with no host, a scheme that only begins like http, a leading
    // space, and an option that xdg-open would take for itself.
    const char* refused[] = {"--help", "", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                             "ftp://example.com", "http:", "https://", "data:text/html,x", "httpx://a",
                             "mailto:a@b.c", "smb://host/share", " https://example.com", "example.com"};
    for (const char* address : refused) {
        EXPECT_FALSE(Application::IsWebAddress(address)) << address;
        Application().OpenURL(address);
    }
    // One line per refused address: OpenURL logs each refusal once and IsWebAddress logs nothing.
    EXPECT_EQ(logs.Lines().size(), std::size(refused));
    EXPECT_TRUE(logs.ContainsSubstring("\"file:///etc/passwd\": only http: and https: addresses are opened"));
    EXPECT_TRUE(Application::IsWebAddress("HTTPS://example.com/page"));
    EXPECT_TRUE(Application::IsWebAddress("http://example.com"));
    // That nothing happens cannot be polled for, so a wrongly started program gets a moment to
    // leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(ChildProcesses().empty());
}

TEST_F(OpenUrlTest, BackendOpenerTakesWebAddressesInsteadOfXdgOpen) {
    Application app;
    std::vector<std::string> opened;
    app.SetUrlOpener([&](const std::string& address) { opened.push_back(address); });
    app.OpenURL("https://example.com/p");
    app.OpenURL("javascript:alert(1)");  // still refused before any opener sees it
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/p"}));
    EXPECT_TRUE(logs.ContainsSubstring("only http: and https: addresses are opened"));
    // An empty function removes the opener and brings back the default path.
    app.SetUrlOpener({});
    app.OpenURL("https://example.com/q");  // without one, xdg-open again
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }));
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", "https://example.com/q"}));
    EXPECT_TRUE(WaitFor([] { return ChildProcesses().empty(); }));
    // The second address went to xdg-open only and did not reach the removed opener.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(OpenUrlTest, TheSchemeMayBeInCapitals) {
    Application().OpenURL("HTTP://example.com/Pilot");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }));
    // The scheme is matched without regard to case, but the address is passed on exactly as
    // written.
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", "HTTP://example.com/Pilot"}));
    EXPECT_TRUE(WaitFor([] { return ChildProcesses().empty(); }));
}

TEST(ServicesLog, OutsideTextIsQuotedEscapedAndCut) {
    EXPECT_EQ(Log::Quote("fr"), "\"fr\"");
    // The length is given because the text contains a zero byte, which would otherwise end it
    // early. Newline becomes \n, while escape and zero, which have no short form here, become \x1b
    // and \x00.
    EXPECT_EQ(Log::Quote(std::string("a\nb\x1b[2J\"q\"\\\0z", 13)), "\"a\\nb\\x1b[2J\\\"q\\\"\\\\\\x00z\"");
    std::string flood(5000, 'x');
    std::string quoted = Log::Quote(flood);
    EXPECT_LT(quoted.size(), 300u);
    // 5000 bytes less the 4800 reported leaves 200 shown, so the quotes and the notice still fit
    // below 300.
    EXPECT_NE(quoted.find("4800 bytes more"), std::string::npos);
}

TEST_F(OpenUrlTest, MissingOpenerIsAWarning) {
    // This directory is never created, so neither the fixture's script nor a real xdg-open can be
    // found.
    env.Set("PATH", (dir / "empty").string());
    Application().OpenURL("https://example.com");
    // Checked without waiting, so the failure has to be logged before OpenURL returns.
    EXPECT_TRUE(logs.ContainsSubstring("xdg-open is not available"));
}

}  // namespace
}  // namespace pelorin
