#pragma once
// The shell command that starts the built game, or the sound generator, with its words quoted.
// A cross build's game starts through the emulator: the shell runs on the build machine.

#include <string>

namespace testing_support {

inline std::string GameCommand() { return std::string(TIDY_EMULATOR) + "'" + TIDY_BINARY + "'"; }

// soundgen always runs on the build machine, so never through the emulator.
inline std::string SoundgenCommand() { return std::string("'") + TIDY_SOUNDGEN + "'"; }

}  // namespace testing_support
