#pragma once
// The colour text the native banner background takes: "#RRGGBB" in upper-case hexadecimal.

#include <string>

#include "platform/engine/Math.h"

namespace QPlugins::Common {

class Extra {
public:
    Extra() = delete;

    // Alpha is ignored; each component becomes c * 255 without its fraction, kept to 8 bits.
    static std::string GetColorConversion(engine::Color _color);

private:
    static std::string toHEX(float _component);
};

}  // namespace QPlugins::Common
