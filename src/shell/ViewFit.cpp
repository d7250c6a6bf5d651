/*
 * Awake records the authored x before any fitting moves the object. Every Fit starts again from
 * that x, so repeated view changes do not add up.
 */
#include "shell/ViewFit.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(ViewFit);

void ViewFit::Awake() { _authoredX = transform().localPosition.x; }

void ViewFit::OnViewChanged() {
    if (started()) Fit();
}

void ViewFit::Fit() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("ViewFit: " + gameObject().Path() + ": no main camera to fit the view of");
        return;
    }
    engine::Rect view = camera->WorldView();
    const engine::Transform* parent = transform().Parent();
    float parentX = parent ? parent->Position().x : 0.0f;
    // The room there is, in the parent's x.
    float low = view.x + m_marginLeft - parentX, high = view.Right() - m_marginRight - parentX;
    float x = _authoredX;
    // This test also keeps the clamp's bounds in order, as std::clamp requires. Content from -1 to
    // 1 in room from -3 to 3 may sit at -2 to 2, so an authored 2.5 becomes 2.
    if (high - low >= m_right - m_left)
        x = std::clamp(x, low - m_left, high - m_right);
    else
        x = (low + high - m_left - m_right) / 2;  // too narrow: centred, both sides short alike
    transform().localPosition.x = x;
}
