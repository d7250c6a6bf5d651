#pragma once
// Keeps the house alive while it is shown: drifting clouds, chimney smoke frames and a
// butterfly that flies a path now and then. Every switch of screen stops it.

#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_HauseAnimation : public engine::Component {
public:
    engine::SpriteRenderer* ms_smokeSpriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_smokeSprite;  // the smoke's frames
    engine::GameObject* mh_butterfly = nullptr;
    engine::MotionCurve ac_butterflayX;
    engine::MotionCurve ac_butterflayY;
    std::vector<engine::GameObject*> mh_claud;  // 4
    bool _activ = false;  // clouds and smoke run; the game flow clears it before a rebuild

    void Fields(engine::FieldList& f) override {
        f("ms_smokeSpriteRenderer", ms_smokeSpriteRenderer);
        f("ms_smokeSprite", ms_smokeSprite);
        f("mh_butterfly", mh_butterfly);
        f("ac_butterflayX", ac_butterflayX);
        f("ac_butterflayY", ac_butterflayY);
        f("mh_claud", mh_claud);
        f("_activ", _activ);
    }

    void f_Init();
    void f_DoneWork();
    void f_Butterflay();

    engine::Sequence IEClaudMover();
    engine::Sequence IEButterflay();
    engine::Sequence IESmoke();

private:
    void MoveClouds(float distance);
    void ShowSmokeFrame(float counter);
};
