// Pelorin: command line, boot and the frame loop driver.
#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/options.h"
#include "app/runner.h"
#include "platform/sqlite_preferences.h"

namespace {

// CLI11 reads "-1" into an unsigned number by wrapping it; a seed must be a plain number.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
        // For an unsigned type from_chars takes no sign, so "-1" fails with an error. "12x" parses
        // as 12 but stops before the end of the text, and 18446744073709551616 is out of range;
        // all three are refused. An empty result string tells CLI11 that the value is valid.
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return "the seed must be a whole number from 0 to 18446744073709551615, not " + text;
        return {};
    },
    "UINT64");

// Range checks let "nan" through; a length must be a finite number.
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        // The empty text needs its own test: strtod would stop at the terminator at once and give
        // 0, which passes the other two. "5s" leaves end on the "s", while "inf" and an
        // overflowing "1e999" fail the finite test.
        if (text.empty() || *end != '\0' || !std::isfinite(value)) return "not a finite number: " + text;
        return {};
    },
    "FINITE");

// The screenshot is written as PNG; another name would hide what the file holds.
const CLI::Validator kPngName(
    [](std::string& text) -> std::string {
        std::string lower = text;
        // Without the cast a negative char, such as a byte of a UTF-8 name, would be undefined
        // behaviour in tolower.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The length test comes first so that size() - 4 cannot wrap for a short name. It also
        // refuses a bare ".png", which has 4 characters; "a.PNG" has 5 and passes.
        if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".png") != 0)
            return "the screenshot is a PNG file: give a name ending in .png, not " + text;
        return {};
    },
    "FILE.png");

}  // namespace

// Reads the options, checks the combinations that single validators cannot see, and hands the
// result to Run, whose return value becomes the exit code. A command line refused here prints the
// reason and the help on stderr and returns 2.
int main(int argc, char** argv) {
    // The options below are bound to these fields and written during parse, so one that is not
    // given keeps its default, such as seed 1 or ads "fill".
    pelorin::app::Options options;
    CLI::App cli{"Pelorin — an idle merge game of planes.", "pelorin"};
    cli.set_version_flag("--version", std::string("pelorin ") + PELORIN_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window on a fixed frame time");
    cli.add_option("--frames", options.frames, "Run this many frames (headless: of 1/60 s each), then stop")
        ->check(CLI::Range(0, 100000000));
    cli.add_option("--seconds", options.seconds, "Run this many seconds of game time (in a window: about 60 frames a second), then stop")
        ->check(kFinite & CLI::Range(0.0, 1.0e7));
    cli.add_option("--seed", options.seed, "Seed of the random source")->check(kSeed);
    cli.add_flag("--bot", options.bot, "Headless: let a bot play the board");
    cli.add_flag("--bot-keeps-planes", options.botKeepsPlanes,
                 "Headless bot: never throw a plane away nor spend coins, so the board's value and the coins can only grow");
    cli.add_option("--save-dir", options.saveDir, "Directory of the save file (default: " + pelorin::DefaultSaveDirectory() + ")");
    cli.add_option("--data-dir", options.dataDir, "Directory of the game's data files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file (720 x 1280 when headless); F12 in the window saves one too")
        ->check(kPngName);
    bool checkOnly = false;
    // The empty group name keeps this flag out of the help text.
    cli.add_flag("--check-arguments", checkOnly, "Only check the command line, then exit")->group("");
    cli.add_option("--away", options.awaySeconds, "Move the saved last-online time back by this many seconds before the game starts (shows the offline earnings)")
        ->check(kFinite & CLI::Range(0.0, 3.0e9));
    cli.add_option("--open", options.openPanel, "Open this panel as soon as the main scene is up (e.g. for --screenshot; a fresh save's first-run lesson waits for a later start); \"hangar\" starts in the challenge's hangar");
    cli.add_option("--language", options.language,
                   "Play this run in one language (zh-CHS, en, fr, de, ru, ja) without changing the saved choice");
    cli.add_option("--safe-area-top", options.safeAreaTop,
                   "Leave this many pixels at the top free, as a phone's camera cut-out does (for screenshots)")
        ->check(CLI::Range(0, 400));
    cli.add_option("--ads", options.ads, "How the house ads answer: fill (default), no-fill (no ad is ever ready) or fail (ads load but cannot be played)")
        ->check(CLI::IsMember({"fill", "no-fill", "fail"}));
    cli.add_flag("--challenge", options.challenge, "Start straight in the challenge's tunnel run, flying the best plane");
    cli.add_flag("--dev-keys", options.devKeys,
                 "Developer keys in the hangar: Delete erases the whole save, Insert adds 1000 hangar coins");
    cli.footer("Without --headless the game opens a window (F11 fullscreen, F12 screenshot). A run with neither\n"
               "--frames nor --seconds runs in real time until the window closes, SIGINT or SIGTERM.");
    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must stand before the general one; otherwise --help would end as an error with code
    // 2. For these two, exit prints the text and returns 0.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "pelorin: " << e.what() << "\n\n" << cli.help();
        return 2;
    }
    // Together with the next check this forms a chain: --bot-keeps-planes needs --bot, which in
    // turn needs --headless.
    if (options.botKeepsPlanes && !options.bot) {
        std::cerr << "pelorin: --bot-keeps-planes needs --bot\n\n" << cli.help();
        return 2;
    }
    if (options.bot && !options.headless) {
        std::cerr << "pelorin: --bot needs --headless\n\n" << cli.help();
        return 2;
    }
    // Tests whether the options were given, not their values, so "--frames 0 --seconds 5" is
    // refused as well.
    if (options.frames && options.seconds) {
        std::cerr << "pelorin: give --frames or --seconds, not both\n\n" << cli.help();
        return 2;
    }
    // Stands after the combination checks so that they are covered too, and before Run, which
    // prepares the save directory and opens the save.
    if (checkOnly) return 0;
    // Started through PATH, argv[0] is a bare name: the data is found from the real file.
    options.executablePath = argv[0];
    // A path with a slash, such as ./pelorin, is kept as given. If the link cannot be read, ec is
    // set and the bare name stays. Run uses this path to find the data only when --data-dir is not
    // given.
    std::error_code ec;
    if (options.executablePath.find('/') == std::string::npos)
        if (auto self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec) options.executablePath = self.string();
    return pelorin::app::Run(options);
}
