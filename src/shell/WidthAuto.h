#pragma once
// Stretches its object horizontally to the width of the camera's view (scale 1 on a 16:9
// screen), when the object starts and again whenever the view changes shape.

#include "platform/engine/Object.h"

class WidthAuto : public engine::Component {
public:
    void Start() override;
    void OnViewChanged() override;

private:
    void Fit();
};
