// The table of every generated sound.
#pragma once

#include <span>
#include <string_view>

#include "Dsp.h"

namespace soundgen {

enum class Kind {
    OneShot,  // faded in and out
    Loop,     // one lap of a seamless loop, starting where its wave crosses zero
};

struct ClipRecipe {
    std::string_view path;  // asset path, without the extension
    Kind kind;
    double peakDb;          // loudest sample, dB below full scale
    double rmsDb;           // loudness aimed for, never pushed past the peak (0: set by the peak alone)
    Buffer (*make)();
};

std::span<const ClipRecipe> Clips();

}  // namespace soundgen
