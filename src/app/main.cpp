// Pelorin: command line, boot and the frame loop driver.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    pelorin::app::Options options;
    CLI::App cli{"Pelorin — an idle merge game of planes."};
    cli.set_version_flag("--version", std::string("pelorin ") + PELORIN_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window on a fixed frame time");
    cli.add_option("--frames", options.frames, "Headless: run this many frames of 1/60 s")
        ->check(CLI::Range(0, 100000000));
    cli.add_option("--seconds", options.seconds, "Headless: run this many seconds of game time")
        ->check(CLI::Range(0.0, 1.0e7));
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--bot", options.bot, "Headless: let a bot play the board");
    cli.add_option("--save-dir", options.saveDir, "Directory of the save file");
    cli.add_option("--data-dir", options.dataDir, "Directory of the game's data files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot, "Headless: write the last frame to this PNG file");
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
    options.executablePath = argv[0];
    return pelorin::app::Run(options);
}
