#pragma once
// The two movements that frame a run: the intro, where the house rises into view with
// birdsong and hands over to the playable house, and the finale, where it sinks away under
// sparkles before the loading scene is opened again.

#include <vector>

#include "platform/engine/Fields.h"

class C_StartAndEndHause : public engine::Component {
public:
    engine::MotionCurve ac_MuveHause;  // the house's local y over the step, 0 (the kitchen in view) at 1
    engine::GameObject* mh_hause = nullptr;
    std::vector<engine::GameObject*> mh_players;  // 5 room characters, by room
    static inline C_StartAndEndHause* mc_this = nullptr;

    void Fields(engine::FieldList& f) override {
        f("ac_MuveHause", ac_MuveHause);
        f("mh_hause", mh_hause);
        f("mh_players", mh_players);
    }

    void f_Init();
    void f_OnOffPlayers(bool _activ);
    void f_DoneGame();

    engine::Sequence IEStartGame();
    engine::Sequence IEDoneGame();

    void OnDestroy() override;

private:
    void PlaceHouse(float y);
    bool reportedNoHouse_ = false;
};
