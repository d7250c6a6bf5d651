#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace soundgen {

// A value over time through (time, value) points, eased between them and held outside. Easing
// gives zero slope at every point, so a path that ends where it began is a smooth loop.
class Path {
public:
    struct Point {
        double time, value;
    };
    Path(double constant) : points_{{0.0, constant}} {}  // NOLINT: a number is a flat path
    Path(std::initializer_list<Point> points) : points_(points) {}
    explicit Path(std::vector<Point> points) : points_(std::move(points)) {
        if (points_.empty()) points_.push_back({0.0, 0.0});
    }
    double At(double t) const;
    Path Scaled(double factor) const;

private:
    std::vector<Point> points_;
};

}  // namespace soundgen
