#pragma once
// How tests start the built game and the sound generator. A cross build's game runs through the
// emulator: the shell and the tools that start it run on the build machine.

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// The shell command that starts the game, its words quoted.
inline std::string GameCommand() { return std::string(TIDY_EMULATOR) + "'" + TIDY_BINARY + "'"; }

// A program that is the game, for tools that take one: the game itself, or on a cross build a
// script in `dir` that starts it through the emulator.
inline std::string GameProgram(const std::filesystem::path& dir) {
    if (std::string(TIDY_EMULATOR).empty()) return TIDY_BINARY;
    std::filesystem::path script = dir / "tidyhouse-emulated";
    std::ofstream(script) << "#!/bin/sh\nexec " << GameCommand() << " \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    return script.string();
}

// The sound generator always runs on the build machine.
inline std::string SoundgenCommand() { return std::string("'") + TIDY_SOUNDGEN + "'"; }

}  // namespace testing_support
