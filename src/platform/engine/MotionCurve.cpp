/*
 * Evaluates a curve through keys sorted by time, using cubic Hermite segments between neighbours
 * and holding the end values outside them. Every change to the keys ends in a sort, because the
 * search in Evaluate depends on that order.
 */
#include "platform/engine/MotionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

MotionCurve::MotionCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Sort(); }

MotionCurve MotionCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return MotionCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

MotionCurve MotionCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return MotionCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float MotionCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The end checks leave t strictly inside the range, so next has a key before it and is never
    // the end.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped key
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 range of s.
    // EaseInOut(0, 0, 1, 1) at 0.25 gives 0.156.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void MotionCurve::MoveKey(int index, float time, float value) {
    if (index < 0) return;
    while (static_cast<int>(keys_.size()) <= index) keys_.push_back({time, value, 0, 0});
    // The tangents are reset to flat, and the sort may move the key to another index.
    keys_[index] = {time, value, 0, 0};
    Sort();
}

void MotionCurve::AddKey(CurveKey key) {
    keys_.push_back(key);
    Sort();
}

void MotionCurve::Sort() {
    // Stable, so keys with equal times keep their insertion order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace engine
