// Pelorin: command line, boot and the frame loop driver.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/options.h"
#include "app/runner.h"

namespace {

// CLI11 reads "-1" into an unsigned number by wrapping it; a seed must be a plain number.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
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
        if (text.empty() || *end != '\0' || !std::isfinite(value)) return "not a finite number: " + text;
        return {};
    },
    "FINITE");

}  // namespace

int main(int argc, char** argv) {
    pelorin::app::Options options;
    CLI::App cli{"Pelorin — an idle merge game of planes."};
    cli.set_version_flag("--version", std::string("pelorin ") + PELORIN_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window on a fixed frame time");
    cli.add_option("--frames", options.frames, "Run this many frames (headless: of 1/60 s each), then stop")
        ->check(CLI::Range(0, 100000000));
    cli.add_option("--seconds", options.seconds, "Run this many seconds of game time (in a window: about 60 frames a second), then stop")
        ->check(kFinite & CLI::Range(0.0, 1.0e7));
    cli.add_option("--seed", options.seed, "Seed of the random source")->check(kSeed);
    cli.add_flag("--bot", options.bot, "Headless: let a bot play the board");
    cli.add_option("--save-dir", options.saveDir, "Directory of the save file (default: the user's data directory)");
    cli.add_option("--data-dir", options.dataDir, "Directory of the game's data files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file (720 x 1280 when headless); F12 in the window saves one too");
    cli.add_option("--open", options.openPanel, "Open this panel as soon as the main scene is up (e.g. for --screenshot)");
    cli.add_flag("--challenge", options.challenge, "Start straight in the challenge's tunnel run, flying the best plane");
    cli.footer("Without --headless the game opens a window (F11 fullscreen, F12 screenshot). A run with neither\n"
               "--frames nor --seconds runs in real time until the window closes, SIGINT or SIGTERM.");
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
    if (options.bot && !options.headless) {
        std::cerr << "pelorin: --bot needs --headless\n\n" << cli.help();
        return 2;
    }
    if (options.frames && options.seconds) {
        std::cerr << "pelorin: give --frames or --seconds, not both\n\n" << cli.help();
        return 2;
    }
    options.executablePath = argv[0];
    return pelorin::app::Run(options);
}
