#pragma once
// The lid of the loft table's tool box. A press opens it at the start and closes it once every
// tool is in; in between it takes no press. It turns over on its hinge by squashing its
// height to nothing, changing its picture and growing back on the other side.

#include <vector>

#include "levels/repair/TableLoftReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_Cap : public engine::Component {
public:
    TableLoftReport* c_tableLoftMananger = nullptr;
    engine::GameObject* mh_arrowParent = nullptr;  // where the hint arrows point
    engine::SpriteRenderer* mh_capSpriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_capSprite;  // 0 closed, 1 open
    engine::MotionCurve ac_moveCap;               // the lid's height over a half turn
    bool _activ = false;                          // may be opened
    bool _doneWork = false;                       // may be closed

    void Fields(engine::FieldList& f) override {
        f("c_tableLoftMananger", c_tableLoftMananger);
        f("mh_arrowParent", mh_arrowParent);
        f("mh_capSpriteRenderer", mh_capSpriteRenderer);
        f("ms_capSprite", ms_capSprite);
        f("ac_moveCap", ac_moveCap);
        f("_activ", _activ);
        f("_doneWork", _doneWork);
    }

    void StartGame();
    void ActivCap();
    void OnPointerDown() override;

    engine::Sequence IEOpen();
    engine::Sequence IEClose();

private:
    // Both turns: down to the hinge at `squash`, the other picture, back up at `grow`.
    engine::Sequence Turn(float squash, std::size_t picture, float grow);
    void SetHeight(float step);
    void ShowPicture(std::size_t index) const;
    void TakePresses(bool on) const;
    void Missing(const char* field) const;
};
