#pragma once
// The loft's broom: it sweeps the mud spots away with a cloud of dust, and pulses them when it
// arrives and whenever it is taken, to draw the eye to what is left.

#include <vector>

#include "levels/wiping/C_MudCleaning.h"
#include "levels/wiping/FloorTool.h"

class C_Broom : public FloorTool {
public:
    std::vector<C_MudCleaning*> c_mudCleaning;  // six
    std::vector<engine::GameObject*> mh_mud;    // their objects, pulsed
    engine::SpriteRenderer* mh_dust = nullptr;  // the dust cloud
    std::vector<engine::SpriteRef> ms_dustSprite;
    engine::MotionCurve ac_mudScale;
    float _time = 0;  // the dust animation's clock

    void Fields(engine::FieldList& f) override {
        f("c_mudCleaning", c_mudCleaning);
        f("mh_mud", mh_mud);
        f("mh_ray", mh_ray);
        f("mh_dust", mh_dust);
        f("ms_dustSprite", ms_dustSprite);
        f("ac_startGame", ac_startGame);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("ac_mudScale", ac_mudScale);
        f("_time", _time);
        f("_activ", _activ);
        f("_done", _done);
    }

    void StartGame();
    void ActivGame() { StartSequence("IEStartGame", IEStartGame()); }
    void DoneGame();

    engine::Sequence IEActivMud();

protected:
    void Arrived() override { StartSequence("IEActivMud", IEActivMud()); }
    void Pressed() override;
    void Rub(const engine::RaycastHit* hit) override;
    void Released() override;
    void ReturnBegins() override;
    bool PausesBeforeLeaving() const override { return false; }
    bool ArmedAfterLeaving() const override { return true; }

private:
    void StillDust();
};
