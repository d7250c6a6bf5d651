// Input recordings: any text parses into a script whose frames never go back, or gives one
// error.

#include <string>

#include "FuzzTarget.h"
#include "app/PointerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::PointerScript script;
    std::string error;
    bool ok = app::ParsePointerScript(text, "fuzz.txt", script, error);
    if (ok == !error.empty()) __builtin_trap();
    for (std::size_t i = 1; ok && i < script.events.size(); ++i)
        if (script.events[i].frame < script.events[i - 1].frame) __builtin_trap();
    return 0;
}
