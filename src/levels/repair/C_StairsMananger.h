#pragma once
// The stairs level: fit the three missing steps, put six nails or bolts (freely mixed) into the
// marks, then drive the nails in with the hammer and the bolts with the screwdriver. Tools are
// chosen on two sliding panels: the step, nail and bolt icons on panel 0, which slides up into
// view, the hammer and screwdriver on panel 1, which slides in from the side once every
// fastener is placed. When both working tools are done, panel 1 slides out and the level is won.

#include <string_view>
#include <vector>

#include "levels/repair/C_Hammer.h"
#include "levels/repair/C_InstrumentSelection.h"
#include "levels/repair/C_Nail.h"
#include "levels/repair/C_Screwdriver.h"
#include "levels/repair/C_StepInstrument.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"
#include "shell/C_LevelManagerBase.h"

class C_Level;

class C_StairsMananger : public LevelManager {
public:
    static constexpr int kSteps = 3;
    static constexpr int kFasteners = 6;
    // Icons, tools and phases by number.
    enum Instrument { kStepTool = 0, kNailIcon = 1, kBoltIcon = 2, kHammerIcon = 3, kScrewdriverIcon = 4 };
    enum Phase { kFitSteps = 0, kPlaceFasteners = 1, kWorkingTools = 2 };

    std::vector<C_InstrumentSelection*> c_instrumentSelection;  // by instrument number
    C_StepInstrument* c_stepInstrument = nullptr;
    C_Nail* c_nail = nullptr;
    C_Hammer* c_hammer = nullptr;
    C_Screwdriver* c_screwdriver = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    // Resting pictures on panel 1: [0] the hammer, [1] the screwdriver; hidden while it is out.
    std::vector<engine::SpriteRenderer*> mh_instrumentSpriteRenderer;
    engine::GameObject* mh_panel_0 = nullptr;  // icons 0 to 2; slides vertically
    engine::GameObject* mh_panel_1 = nullptr;  // icons 3 and 4; slides horizontally
    engine::MotionCurve ac_panel_0_move;       // panel 0's local y over the slide
    engine::MotionCurve ac_panel_1_move;       // panel 1's local x over the slide
    int _stepInstrument = kFitSteps;           // phase
    int _idStepWork = 0;                       // steps fitted so far
    int _idMark = 0;                           // fasteners placed so far

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void ChoiseInstrument(int idInstrument);
    void DoneWorkInstrument(int idInstrument);
    void ActivPanel(int idPanel);
    void DiactivPanel(int idPanel);

    engine::Sequence IEPanel_0_Activ();
    engine::Sequence IEPanel_0_Diactiv();
    engine::Sequence IEPanel_1_Activ();
    engine::Sequence IEPanel_1_Diactiv();
    engine::Sequence IEWin();

private:
    static void PlaceAtScreenEdges(engine::GameObject& under);
    void Light(std::initializer_list<int> icons);
    void Dim(std::initializer_list<int> icons);
    C_InstrumentSelection* Icon(int index) const;
    void ShowResting(int index, bool shown) const;
    void SetPanel0(float step);
    void SetPanel1(float step);
    bool HammerDone() const;
    bool ScrewdriverDone() const;
    void Missing(std::string_view field) const;
};
