#pragma once
// The house's back control: a press goes straight back to the loading scene.

#include "platform/engine/Object.h"

class C_ReturnButtonHause : public engine::Component {
public:
    void OnPointerDown() override;
};
