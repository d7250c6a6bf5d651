#pragma once
// The loft's cobweb sponge: it wipes the five cobwebs off, and pulses them when it arrives and
// whenever it is taken.

#include <vector>

#include "levels/wiping/C_Spiderweb.h"
#include "levels/wiping/FloorTool.h"

class C_SpongeCleaning : public FloorTool {
public:
    std::vector<C_Spiderweb*> c_spiderweb;          // five
    std::vector<engine::GameObject*> mh_spiderweb;  // their objects, shown at the start and pulsed
    engine::MotionCurve ac_scaleSpiderweb;

    void Fields(engine::FieldList& f) override {
        f("c_spiderweb", c_spiderweb);
        f("mh_spiderweb", mh_spiderweb);
        f("mh_ray", mh_ray);
        f("ac_startGame", ac_startGame);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("ac_scaleSpiderweb", ac_scaleSpiderweb);
        f("_activ", _activ);
        f("_done", _done);
    }

    void StartGame();
    void ActivGame() { StartSequence("IEStartGame", IEStartGame()); }
    void DoneGame();

    engine::Sequence IEActivSpiderWeb();

protected:
    void Arrived() override { StartSequence("IEActivSpiderWeb", IEActivSpiderWeb()); }
    void Pressed() override;
    void Rub(const engine::RaycastHit* hit) override;
    void Released() override;
    void ReturnBegins() override;
    bool PausesBeforeLeaving() const override { return false; }
    bool ArmedAfterLeaving() const override { return true; }
};
