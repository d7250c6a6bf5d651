#pragma once
// The start menu: its four buttons slide in, react only once they are in place, and the play
// button slides them out again while the game switches to the house intro.

#include <functional>
#include <vector>

#include "platform/engine/Fields.h"
#include "shell/C_BorderAuto.h"
#include "shell/E_Button.h"
#include "shell/E_Level.h"
#include "shell/ParentGate.h"

class C_StartButton;

class C_StartMananger : public engine::Component {
public:
    E_Level e_level = E_Level::start;  // what the play button selects
    std::vector<C_BorderAuto*> c_borderAuto;
    std::vector<C_StartButton*> c_startButton;
    std::vector<engine::GameObject*> mh_button;  // 0 to 2 slide along x, 3 along y
    std::vector<engine::MotionCurve> ac_moveButton;
    ParentGate* c_parentGate = nullptr;  // asked before the quit, site and rating buttons act

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void ClickButton(E_Button button);

    engine::Sequence IEActivButton();
    engine::Sequence IEDiactivButton();

private:
    void SetButtonsActive(bool active);
    void PlaceButtons(float step);
    void ReportLayout() const;
    void PastTheParentGate(std::function<void()> action);
};

// A button points back at its menu: its class is completed here so that both are complete
// where the fields are listed.
#include "shell/C_StartButton.h"

inline void C_StartMananger::Fields(engine::FieldList& f) {
    f("e_level", e_level);
    f("c_borderAuto", c_borderAuto);
    f("c_startButton", c_startButton);
    f("mh_button", mh_button);
    f("ac_moveButton", ac_moveButton);
    f("c_parentGate", c_parentGate);
}
