#pragma once
// SDL and its image and font libraries, started once for the life of the program. Windowed
// runs start video and events; headless runs only events (a software renderer on a surface
// needs no display). Sound is started by the audio backends themselves.

#include <string>

namespace sdlback {

class SdlRuntime {
public:
    SdlRuntime() = default;
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // False with a message naming the library that failed.
    bool Start(bool withVideo, std::string& error);
    bool Started() const { return started_; }

private:
    bool started_ = false;
    bool ttf_ = false;
    unsigned img_ = 0;
};

}  // namespace sdlback
