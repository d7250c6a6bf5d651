#pragma once
// An authored float curve: keys with time, value and in/out tangents, cubic Hermite between
// keys, clamped to the first and last key's values outside them.

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

class MotionCurve {
public:
    MotionCurve() = default;
    explicit MotionCurve(std::vector<CurveKey> keys);
    static MotionCurve Linear(float t0, float v0, float t1, float v1);
    static MotionCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat slopes

    float Evaluate(float t) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    // Replaces key i with (time, value) and flat slopes, the way code re-keys a curve at run
    // time; a curve too short gets keys added. The keys stay sorted by time.
    void MoveKey(int index, float time, float value);
    void AddKey(CurveKey key);

    bool operator==(const MotionCurve&) const = default;

private:
    void Sort();
    std::vector<CurveKey> keys_;
};

}  // namespace engine
