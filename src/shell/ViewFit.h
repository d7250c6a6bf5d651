#pragma once
// Keeps its object's content, from m_left to m_right along its local x, inside the camera's
// view less a margin at each side (room for controls pinned to the screen's edges), by moving
// the object along x only: where the view is wide enough it stays where it was authored.
// Placed when it starts and again whenever the view changes shape.

#include "platform/engine/Fields.h"

class ViewFit : public engine::Component {
public:
    float m_left = -1;
    float m_right = 1;
    float m_marginLeft = 0;
    float m_marginRight = 0;

    void Fields(engine::FieldList& f) override {
        f("m_left", m_left);
        f("m_right", m_right);
        f("m_marginLeft", m_marginLeft);
        f("m_marginRight", m_marginRight);
    }
    void Awake() override;
    void Start() override { Fit(); }
    void OnViewChanged() override;

private:
    void Fit();
    float _authoredX = 0;
};
