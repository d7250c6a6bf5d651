#pragma once
// Writing frames as PNG files, fast: zlib's quickest level, no row filters, and the rows split
// into bands that are compressed on the worker pool at once (each band a deflate stream of its
// own, joined into one). A frame of 1280x720 is written in a few milliseconds rather than the
// tens a general PNG writer takes at its default level; the file is a plain 8-bit RGBA PNG.

#include <string>

#include "platform/engine/WorkerPool.h"

struct SDL_Surface;

namespace sdlback {

// `surface` is ARGB8888. False, with `error` saying why, when the file cannot be written.
bool WritePng(const std::string& path, const SDL_Surface* surface, engine::WorkerPool& pool, std::string& error);

}  // namespace sdlback
