/*
 * Finds a path's value by walking its points to the span that holds the time, and scales a path by
 * copying it.
 */
#include "Path.h"

#include "Dsp.h"

namespace soundgen {

// The points must be in time order. Two at the same time make a jump: the span between them is
// never entered, so nothing is divided by zero.
double Path::At(double t) const {
    if (t <= points_.front().time) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (t < b.time) return a.value + (b.value - a.value) * Smoothstep((t - a.time) / (b.time - a.time));
    }
    return points_.back().value;
}

Path Path::Scaled(double factor) const {
    std::vector<Point> scaled = points_;
    for (Point& p : scaled) p.value *= factor;
    return Path(std::move(scaled));
}

}  // namespace soundgen
