#pragma once
// The rag of the window and of the mirror: it wipes the foam bubbles away, flies home when
// let go (and can be taken again in mid-flight), and leaves when its manager says the glass
// is clean.

#include "levels/wiping/RubbingTool.h"
#include "levels/wiping/WipingReports.h"

template <class Bubble>
class GlassRag : public RubbingTool {
public:
    engine::MotionCurve ac_startPosX;
    engine::MotionCurve ac_returnPosX;
    engine::MotionCurve ac_returnPosY;

    void StartGame() { Park(RestPlace()); }
    void ActivGame() { StartSequence("IEActivGame", IEActivGame()); }

    engine::Sequence IEActivGame() {
        co_await SlideIn(1);
        PointAtMe();
        _activ = true;
    }

    engine::Sequence IEReturn() {
        Click(kReturnItem);
        co_await FlyHome();
    }

    engine::Sequence IEDoneWork() {
        if (StopsRubbingWhenLeaving()) StopRubbing();
        co_await FlyHome();
        co_await SlideOut(2);
    }

protected:
    // The fields both rags declare after their manager.
    void RagFields(engine::FieldList& f) {
        f("mh_ray", mh_ray);
        f("ac_startPosX", ac_startPosX);
        f("ac_returnPosX", ac_returnPosX);
        f("ac_returnPosY", ac_returnPosY);
        f("_activ", _activ);
    }

    virtual engine::Vec3 RestPlace() const = 0;
    virtual bool StopsRubbingWhenLeaving() const = 0;

    engine::MotionCurve& EntryCurve() override { return ac_startPosX; }
    engine::MotionCurve& HomeX() override { return ac_returnPosX; }
    engine::MotionCurve& HomeY() override { return ac_returnPosY; }

    void Pressed() override {
        Click(kTakeItem);
        HideArrow();
    }

    void Rub(const engine::RaycastHit* hit) override {
        if (!hit || hit->tag() != "Buble") return;
        Rubbing(kWindowRag);
        if (Bubble* bubble = Worked<Bubble>(hit, "Buble")) bubble->ClearBuble();
    }

    // The rag stays armed on its way home.
    void Released() override {
        StopRubbing();
        StartSequence("IEReturn", IEReturn());
    }
};
