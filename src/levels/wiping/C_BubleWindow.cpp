/*
 * Takes a fixed step of alpha for each rub, then counts the bubble and parks it.
 */
#include "levels/wiping/C_BubleWindow.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_BubleWindow);

namespace {

constexpr float kWornOut = 0.3f;
constexpr float kWearPerRub = 0.05f;  // in single precision the 15th rub finishes it

}  // namespace

void C_BubleWindow::ClearBuble() {
    // The call that counts takes no alpha; it only finds 0.3 or less.
    if (_color.a > kWornOut) {
        _color.a -= kWearPerRub;
        ApplyColor();
        return;
    }
    if (c_windowMananger) c_windowMananger->AddCount();
    else Missing("c_windowMananger");
    SetCollider(false);
    StopAllSequences();
    transform().localPosition = {};
}
