#pragma once
// Spins its object about its vertical axis at 100 degrees a second.

#include "platform/engine/Fields.h"

class Rotate : public engine::Component {
public:
    engine::Vec3 angle{};  // Euler angles in degrees

    void Fields(engine::FieldList& f) override { f("angle", angle); }

    void Start() override;
    void Update() override;
};
