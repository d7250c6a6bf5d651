#pragma once
// Each fuzz target is one function; built with -DTIDY_FUZZ=ON (clang) it is a libFuzzer
// target, otherwise ReplayMain.cpp runs it over its seed corpus as an ordinary test.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
