#include "levels/repair/C_InstrumentSelection.h"

#include <algorithm>

#include "levels/placing/StepForm.h"
#include "levels/repair/C_StairsMananger.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_InstrumentSelection);

namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

void C_InstrumentSelection::Fields(engine::FieldList& f) {
    f("c_stairsMananger", c_stairsMananger, engine::kNeeded);
    f("mh_spriteRenderer", mh_spriteRenderer, engine::kNeeded);
    f("ac_scale", ac_scale);
    f("_color", _color);
    f("_activ", _activ);
    f("_idInstrument", _idInstrument);
}

void C_InstrumentSelection::ActivSelection() {
    _activ = true;
    StartSequence("IEActiv", IEActiv());
    StartSequence("IEScale", IEScale());
}

void C_InstrumentSelection::DiactivSelection() {
    _activ = false;
    // A lighting-up still under way would undo the dimming.
    StopSequence("IEActiv");
    SetAlpha(kDimmed);
}

void C_InstrumentSelection::OnPointerDown() {
    if (!_activ) return;
    if (c_stairsMananger) c_stairsMananger->ChoiseInstrument(_idInstrument);
    else repair::Missing(*this, "c_stairsMananger");
}

// From half to full alpha in half a second.
engine::Sequence C_InstrumentSelection::IEActiv() {
    co_await placing::StepUp(1 / (1 - kDimmed), [this](float step) { SetAlpha(kDimmed + step * (1 - kDimmed)); });
}

engine::Sequence C_InstrumentSelection::IEScale() {
    co_await placing::StepUp(1, [this](float step) {
        const float s = ac_scale.Evaluate(step);
        transform().localScale = {s, s, 1};
    });
}

void C_InstrumentSelection::SetAlpha(float a) {
    _color = {1, 1, 1, std::min(a, 1.0f)};
    if (mh_spriteRenderer) mh_spriteRenderer->color = _color;
    else repair::Missing(*this, "mh_spriteRenderer");
}
