/*
 * Reads the command line, then shows the help, shows the version or plays the game. Play checks
 * the window size, builds the window and the engine from the options, joins them to the speakers
 * and hands both to the window loop. Errors from any of these steps travel up as exceptions to
 * main, which alone turns them into a message and an exit code.
 */
#include <fmt/core.h>

#include <cxxopts.hpp>
#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WindowLoop.h"
#include "platform/host/SystemFolders.h"
#include "platform/host/Window.h"

using namespace Platform;

namespace {

// Kept apart from EXIT_FAILURE, so that a calling script can tell a mistyped command from a failed
// run.
constexpr int kExitUsage = 2;

cxxopts::Options DescribeOptions() {
    cxxopts::Options options("sevenfold", "Seven short 3D games around one home screen.");
    auto add = options.add_options();
    add("size", "The window's size", cxxopts::value<std::string>()->default_value("1280x720"), "WxH");
    add("fullscreen", "Fill the screen");
    add("data-dir", "Keep saves in this folder", cxxopts::value<std::string>(), "DIR");
    add("h,help", "Show this text");
    add("version", "Show the version");
    return options;
}

/// Those installed with the program, or else those of the source tree that it was built from.
std::string FindAssets() {
    // The joined path may hold steps such as "..", which lexically_normal folds away without
    // touching the disk.
    const std::filesystem::path installed = ProgramFolder() + INSTALLED_ASSETS;
    return std::filesystem::is_directory(installed) ? installed.lexically_normal().string() : SOURCE_ASSETS;
}

/// A player without a folder for saves can still play.
std::string FindDataFolder(const cxxopts::ParseResult& given) {
    // Only a std::runtime_error leads to the fallback, a relative path that depends on where the
    // program was started.
    try {
        return given.count("data-dir") != 0 ? given["data-dir"].as<std::string>() : UserDataFolder();
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; saving in the current folder", error.what());
        return "SevenfoldData";
    }
}

void Play(const cxxopts::ParseResult& given) {
    // Checked before anything opens, so a bad size shows no window and ends in main's usage
    // message.
    const std::optional<Vector2Int> size = Screen::ParseSize(given["size"].as<std::string>());
    if (!size) {
        throw cxxopts::exceptions::parsing("--size takes a width and a height, as in 1280x720");
    }
    // Declared before the engine and so destroyed after it, which keeps the window alive for as
    // long as the engine that runs in it.
    Window window(*size, given["fullscreen"].as<bool>());
    Engine engine({.assets = FindAssets(), .persistentData = FindDataFolder(given)});
    window.Connect();
    Audio::OpenSpeakers();
    engine.Start();
    RunInWindow(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
    cxxopts::Options options = DescribeOptions();
    try {
        const cxxopts::ParseResult given = options.parse(argc, argv);
        // The parser collects stray words instead of rejecting them, so they are turned into a
        // usage error here.
        if (!given.unmatched().empty()) {
            throw cxxopts::exceptions::parsing("unexpected argument " + given.unmatched().front());
        }
        if (given.count("help") != 0) {
            fmt::print("{}", options.help());
        } else if (given.count("version") != 0) {
            fmt::print("Sevenfold {}\n", Application::version());
        } else {
            Play(given);
        }
        // Must stand before the std::exception handler, which would otherwise catch usage errors
        // too and drop the help text and exit code 2.
        return EXIT_SUCCESS;
    } catch (const cxxopts::exceptions::exception& error) {
        fmt::print(stderr, "sevenfold: {}\n\n{}", error.what(), options.help());
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sevenfold: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
