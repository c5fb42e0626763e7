/*
 * Reads the command line, starts a `Playthrough` and feeds it commands line by line, from a script
 * or from standard input, printing the replies as JSON. Mistakes in the options end the program
 * with `kWrongUse` and the help text, before any game is made. Later failures, and errors in the
 * log, end it with `EXIT_FAILURE`.
 */
#include <cstdlib>
#include <cxxopts.hpp>
#include <fstream>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/storage/Json.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

using namespace Platform;

// Differs from `EXIT_FAILURE`, so a caller can tell a mistyped command line from a failed run.
constexpr int kWrongUse = 2;

cxxopts::Options DescribeOptions() {
    cxxopts::Options options("playtest", "Runs the game under a script, in virtual time. See docs/playtest.md.");
    options.positional_help("[SCRIPT]");
    auto add = options.add_options();
    add("data-dir", "The player's files (default: a temporary folder)", cxxopts::value<std::string>(), "DIR");
    add("assets", "The game's files", cxxopts::value<std::string>()->default_value(SOURCE_ASSETS), "DIR");
    add("seed", "Of all randomness", cxxopts::value<uint64_t>()->default_value("1"), "N");
    add("size", "Of the screen", cxxopts::value<std::string>()->default_value("1280x720"), "WxH");
    add("fps", "Frames a second", cxxopts::value<int>()->default_value("60"), "N");
    add("clock", "The wall clock at launch", cxxopts::value<int64_t>()->default_value("1800000000"), "UNIX_SECONDS");
    add("scene", "Start here, not at the splash screen", cxxopts::value<std::string>()->default_value(""), "NAME");
    // Declared like any option because `parse_positional` below binds the bare argument to it by
    // name.
    add("script", "", cxxopts::value<std::string>());
    add("help", "Show this");
    options.parse_positional("script");
    return options;
}

// Options with a default can be read without asking whether they were given; `data-dir` and
// `script` have none, so `Run` counts them first.
Playthrough::Options ReadOptions(const cxxopts::ParseResult& given) {
    Playthrough::Options options{.engine = {.assets = given["assets"].as<std::string>(),
                                            .seed = given["seed"].as<uint64_t>(),
                                            .virtualClock = given["clock"].as<int64_t>()},
                                 .scene = given["scene"].as<std::string>(),
                                 .framesPerSecond = given["fps"].as<int>()};
    const std::optional<Vector2Int> size = Screen::ParseSize(given["size"].as<std::string>());
    if (!size) {
        throw std::invalid_argument("--size takes a width and a height, as in 1280x720");
    }
    options.engine.screenSize = *size;
    // A single positional name is bound, so a second script ends up in `unmatched`.
    if (options.framesPerSecond < 1 || !given.unmatched().empty()) {
        throw std::invalid_argument("--fps takes a positive number, and there is one script at most");
    }
    return options;
}

/// False when a command failed and ended the script.
bool Play(const Playthrough::Options& options, std::istream& commands, bool stopsAtFailure) {
    // Lives for this call only, so the game is gone before `Run` returns and gives up the folder
    // with its files.
    Playthrough game(options);
    for (std::string line; std::getline(commands, line);) {
        const Data reply = Command::RunLine(game, line);
        if (!reply.isNull()) {
            // `endl` flushes, so that a program talking through a pipe gets each reply before it
            // sends the next command.
            std::cout << Json::Write(reply) << std::endl;
            // At standard input an error is just printed and the next line is read, so one slip
            // does not end the session.
            if (stopsAtFailure && reply.Find("error")) {
                return false;
            }
        }
    }
    return true;
}

int Run(Playthrough::Options options, const cxxopts::ParseResult& given) {
    // Stays empty when a folder was given. It is declared out here because the path must remain
    // valid for as long as the game runs.
    std::optional<TemporaryFolder> temporary;
    options.engine.persistentData =
        given.count("data-dir") ? given["data-dir"].as<std::string>() : temporary.emplace().path();

    std::ifstream script;
    // Left closed when no script is named, which is how the call below knows to read standard
    // input.
    if (given.count("script")) {
        script.open(given["script"].as<std::string>());
        if (!script) {
            throw std::runtime_error("cannot read " + given["script"].as<std::string>());
        }
    }
    const bool hasPassed = Play(options, script.is_open() ? script : std::cin, script.is_open());
    // A script whose commands all worked still fails if anything was logged as an error meanwhile.
    return hasPassed && Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    // Outside the `try`, since the handler prints its help.
    cxxopts::Options described = Playtest::DescribeOptions();
    cxxopts::ParseResult given;
    Playtest::Playthrough::Options options;
    try {
        given = described.parse(argc, argv);
        // Happens before `--help` is looked at, so a bad `--size` is reported even when help was
        // asked for.
        options = Playtest::ReadOptions(given);
    } catch (const std::exception& mistake) {
        std::cerr << "playtest: " << mistake.what() << "\n\n" << described.help();
        return Playtest::kWrongUse;
    }
    if (given.count("help")) {
        std::cout << described.help();
        return EXIT_SUCCESS;
    }
    // Separate from the block above: what goes wrong from here on is not a matter of usage, so no
    // help is printed.
    try {
        return Playtest::Run(options, given);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
}
