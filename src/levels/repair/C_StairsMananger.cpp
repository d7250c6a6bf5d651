#include "levels/repair/C_StairsMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_StairsMananger);

namespace {

constexpr int kLoft = 4;
constexpr int kStairsTile = 18;
constexpr float kPanel0Out = -1.5f;  // local y, below the screen
constexpr float kPanel1Out = 2.5f;   // local x, beyond the screen's edge
constexpr float kSlide = 1;          // a slide lasts a second

}  // namespace

void C_StairsMananger::Fields(engine::FieldList& f) {
    f("c_instrumentSelection", c_instrumentSelection, engine::kNeeded);
    f("c_stepInstrument", c_stepInstrument, engine::kNeeded);
    f("c_nail", c_nail, engine::kNeeded);
    f("c_hammer", c_hammer, engine::kNeeded);
    f("c_screwdriver", c_screwdriver, engine::kNeeded);
    f("c_remuveHauseLevel", c_remuveHauseLevel, engine::kNeeded);
    f("mh_instrumentSpriteRenderer", mh_instrumentSpriteRenderer, engine::kNeeded);
    f("mh_panel_0", mh_panel_0, engine::kNeeded);
    f("mh_panel_1", mh_panel_1, engine::kNeeded);
    f("ac_panel_0_move", ac_panel_0_move);
    f("ac_panel_1_move", ac_panel_1_move);
    f("_stepInstrument", _stepInstrument);
    f("_idStepWork", _idStepWork);
    f("_idMark", _idMark);
}

void C_StairsMananger::StartGame() {
    StopAllSequences();
    PlaceAtScreenEdges(gameObject());
    Dim({kStepTool, kNailIcon, kBoltIcon, kHammerIcon, kScrewdriverIcon});
    if (c_stepInstrument) c_stepInstrument->StartGame();
    else Missing("c_stepInstrument");
    if (c_nail) c_nail->StartGame();
    else Missing("c_nail");
    if (c_screwdriver) c_screwdriver->StartGame();
    else Missing("c_screwdriver");
    if (c_hammer) c_hammer->StartGame();
    else Missing("c_hammer");
    ShowResting(0, true);
    ShowResting(1, true);
    if (mh_panel_0) mh_panel_0->transform.localPosition.y = kPanel0Out;
    else Missing("mh_panel_0");
    if (mh_panel_1) mh_panel_1->transform.localPosition.x = kPanel1Out;
    else Missing("mh_panel_1");
    _stepInstrument = kFitSteps;
    _idStepWork = 0;
    _idMark = 0;
    StartSequence("IEPanel_0_Activ", IEPanel_0_Activ());
}

engine::Sequence C_StairsMananger::IEPanel_0_Activ() {
    co_await placing::StepUp(kSlide, [this](float step) { SetPanel0(step); });
    if (_stepInstrument == kFitSteps) Light({kStepTool});
    else if (_stepInstrument == kPlaceFasteners) Light({kNailIcon, kBoltIcon});
}

void C_StairsMananger::ChoiseInstrument(int idInstrument) {
    switch (idInstrument) {
        case kStepTool:
            if (c_stepInstrument) c_stepInstrument->ActivGame();
            break;
        case kNailIcon:
        case kBoltIcon:
            if (c_nail) c_nail->ActivGame(idInstrument == kNailIcon ? C_MarkTarget::kNail : C_MarkTarget::kBolt);
            break;
        case kHammerIcon:
            if (c_hammer) c_hammer->ActivGame();
            ShowResting(0, false);
            break;
        case kScrewdriverIcon:
            if (c_screwdriver) c_screwdriver->ActivGame();
            ShowResting(1, false);
            break;
        default:
            break;
    }
}

void C_StairsMananger::DoneWorkInstrument(int idInstrument) {
    if (idInstrument == 0) {
        _idStepWork += 1;
        if (_idStepWork == kSteps) {
            _stepInstrument = kPlaceFasteners;
            Dim({kStepTool});
            Light({kNailIcon, kBoltIcon});
        }
    } else if (idInstrument == 1 || idInstrument == 2) {
        _idMark += 1;
        if (_idMark == kFasteners) {
            _stepInstrument = kWorkingTools;
            StartSequence("IEPanel_0_Diactiv", IEPanel_0_Diactiv());
        }
    }
}

engine::Sequence C_StairsMananger::IEPanel_0_Diactiv() {
    co_await placing::StepDown(kSlide, [this](float step) { SetPanel0(step); });
    Dim({kStepTool, kNailIcon, kBoltIcon});
    ActivPanel(1);
}

void C_StairsMananger::ActivPanel(int idPanel) {
    if (idPanel == 0) {
        StartSequence("IEPanel_0_Activ", IEPanel_0_Activ());
    } else if (idPanel == 1) {
        if (!ScrewdriverDone()) Light({kScrewdriverIcon});
        if (!HammerDone()) Light({kHammerIcon});
        ShowResting(0, true);
        ShowResting(1, true);
        StartSequence("IEPanel_1_Activ", IEPanel_1_Activ());
    }
}

engine::Sequence C_StairsMananger::IEPanel_1_Activ() {
    co_await placing::StepUp(kSlide, [this](float step) { SetPanel1(step); });
}

void C_StairsMananger::DiactivPanel(int idPanel) {
    if (idPanel == 0) {
        StartSequence("IEPanel_0_Diactiv", IEPanel_0_Diactiv());
    } else if (idPanel == 1) {
        if (ScrewdriverDone()) {
            ShowResting(1, true);
            Dim({kScrewdriverIcon});
        }
        if (HammerDone()) {
            ShowResting(0, true);
            Dim({kHammerIcon});
        }
        if (ScrewdriverDone() && HammerDone()) StartSequence("IEPanel_1_Diactiv", IEPanel_1_Diactiv());
    }
}

engine::Sequence C_StairsMananger::IEPanel_1_Diactiv() {
    co_await placing::StepDown(kSlide, [this](float step) { SetPanel1(step); });
    Dim({kHammerIcon, kScrewdriverIcon});
    if (ScrewdriverDone() && HammerDone()) StartSequence("IEWin", IEWin());
}

engine::Sequence C_StairsMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLoft, c_remuveHauseLevel, kStairsTile);
}

// The panels and the working tools' homes hang on anchors at the screen's edges, placed
// again on every entry since the screen may have changed shape.
void C_StairsMananger::PlaceAtScreenEdges(engine::GameObject& under) {
    for (engine::GameObject* child : under.Children()) {
        if (auto* edge = child->GetComponent<C_BorderAuto>()) edge->StartGame();
        PlaceAtScreenEdges(*child);
    }
}

void C_StairsMananger::Light(std::initializer_list<int> icons) {
    for (int i : icons)
        if (C_InstrumentSelection* icon = Icon(i)) icon->ActivSelection();
}

void C_StairsMananger::Dim(std::initializer_list<int> icons) {
    for (int i : icons)
        if (C_InstrumentSelection* icon = Icon(i)) icon->DiactivSelection();
}

C_InstrumentSelection* C_StairsMananger::Icon(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < c_instrumentSelection.size() &&
        c_instrumentSelection[static_cast<std::size_t>(index)])
        return c_instrumentSelection[static_cast<std::size_t>(index)];
    Missing("c_instrumentSelection entry " + std::to_string(index));
    return nullptr;
}

void C_StairsMananger::ShowResting(int index, bool shown) const {
    if (index >= 0 && static_cast<std::size_t>(index) < mh_instrumentSpriteRenderer.size() &&
        mh_instrumentSpriteRenderer[static_cast<std::size_t>(index)])
        mh_instrumentSpriteRenderer[static_cast<std::size_t>(index)]->SetEnabled(shown);
    else
        Missing("mh_instrumentSpriteRenderer entry " + std::to_string(index));
}

void C_StairsMananger::SetPanel0(float step) {
    if (mh_panel_0) mh_panel_0->transform.localPosition.y = ac_panel_0_move.Evaluate(step);
}

void C_StairsMananger::SetPanel1(float step) {
    if (mh_panel_1) mh_panel_1->transform.localPosition.x = ac_panel_1_move.Evaluate(step);
}

// A working tool whose list is empty has nothing left to do; without the tool there is none.
bool C_StairsMananger::HammerDone() const { return !c_hammer || c_hammer->l_allMark.empty(); }

bool C_StairsMananger::ScrewdriverDone() const { return !c_screwdriver || c_screwdriver->l_allMark.empty(); }

void C_StairsMananger::Missing(std::string_view field) const {
    engine::Log::Error("C_StairsMananger on " + gameObject().Path() + ": " + std::string(field) + " is not set");
}
