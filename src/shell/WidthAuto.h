#pragma once
// Stretches its object horizontally to the screen's aspect ratio (scale 1 on a 16:9 screen),
// once, when the object starts.

#include "platform/engine/Object.h"

class WidthAuto : public engine::Component {
public:
    void Start() override;
};
