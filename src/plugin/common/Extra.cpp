#include "plugin/common/Extra.h"

#include <cmath>
#include <cstdint>

namespace QPlugins::Common {

std::string Extra::GetColorConversion(engine::Color _color) {
    return "#" + toHEX(_color.r) + toHEX(_color.g) + toHEX(_color.b);
}

std::string Extra::toHEX(float _component) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Converting a value outside the integers' range is undefined in C++; such a colour is black.
    const float scaled = _component * 255.0f;
    const std::int64_t whole = std::isfinite(scaled) && std::fabs(scaled) < 9e18f ? static_cast<std::int64_t>(scaled) : 0;
    const auto v = static_cast<unsigned>(static_cast<std::uint64_t>(whole) & 0xFFu);
    return {kDigits[v / 16], kDigits[v % 16]};
}

}  // namespace QPlugins::Common
