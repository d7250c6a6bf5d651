#pragma once
// The bedroom's vacuum cleaner: it hums on every frame it is dragged, fades the stains under
// its nozzle and pulls the papers in. Marked done, it stops its suction picture, and leaves
// after the player next lets it go, following the finger until then.

#include <vector>

#include "levels/wiping/FloorTool.h"

class C_Vacuum : public FloorTool {
public:
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;  // the suction animation
    std::vector<engine::SpriteRef> ms_sprite;
    float _time = 0;  // the suction animation's clock

    void Fields(engine::FieldList& f) override {
        f("mh_ray", mh_ray);
        f("mh_spriteRenderer", mh_spriteRenderer);
        f("ms_sprite", ms_sprite);
        f("ac_startGame", ac_startGame);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_activ", _activ);
        f("_done", _done);
        f("_time", _time);
    }

    void StartGame();
    void DoneGame() { _done = true; }

protected:
    void BeforeFollowing() override { Rubbing(kVacuum); }
    void AfterFollowing() override;
    void Rub(const engine::RaycastHit* hit) override;
    void Released() override;
    void ReturnBegins() override { NoPicture(mh_spriteRenderer); }
    bool PausesBeforeLeaving() const override { return true; }
    bool ArmedAfterLeaving() const override { return false; }
};
