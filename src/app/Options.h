#pragma once
// The command line of tidyhouse. Parsing checks every value and names the flag at fault;
// the caller prints the message and exits with code 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;  // a fresh one (logged) when not given
    std::optional<float> dt;            // fixed frame time; the real frame time otherwise
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string screenshot;
    double screenshotEvery = 0;
    std::string screenshotDir;
    std::string dataDir;  // empty: the platform's user data folder
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string record;
    std::string replay;
    bool offline = false;      // the device stand-in reports no internet
    bool pluginPanel = false;  // show the plugin's developer test panel
    bool autoplay = false;     // the scripted player presses instead of a person
    std::optional<long> monkey;  // this many random pointer events first
    int plays = 1;               // the scripted player plays the house this many times
    std::string dumpState;
    std::string frameTimes;
    std::string scene;               // instead of build scene 0 (developers, tests)
    int width = 1280, height = 720;  // the window's first size; the headless frame's size
    bool sizeGiven = false;          // --size was given (a replay takes its recording's otherwise)
};

struct ParseResult {
    bool ok = false;
    bool help = false;
    std::string error;
    Options options;
};

ParseResult ParseOptions(const std::vector<std::string>& args);  // without the program name
std::string Usage();

}  // namespace app
