#pragma once
// The foam sponge of the window and of the mirror: it lays foam over the dirt, and once it has
// laid enough and is let go it flies home, slides back out and hands over to the rag. Let go
// too early, it flies home to be taken again.

#include "levels/wiping/SoapingTool.h"
#include "levels/wiping/WipingReports.h"

template <class Bubble>
class FoamSponge : public SoapingTool<Bubble> {
    using Base = SoapingTool<Bubble>;

public:
    engine::GameObject* mh_particle = nullptr;  // the foam spray, shown while foaming
    engine::MotionCurve ac_startPosX;
    engine::MotionCurve ac_returnPosX;
    engine::MotionCurve ac_returnPosY;

    void ActivGame() {
        this->ParkPool();
        this->Park(RestPlace());
        Spray(false);
        this->StartSequence("IEActivGame", IEActivGame());
    }

    engine::Sequence IEActivGame() {
        co_await this->SlideIn(1);
        this->PointAtMe();
        this->_activ = true;
    }

    engine::Sequence IEReturn() {
        RubbingTool::Click(RubbingTool::kReturnItem);
        co_await this->FlyHome();
        if (this->_count <= kTooLittle) this->_activ = true;
    }

    engine::Sequence IEDoneWork() {
        co_await this->FlyHome();
        co_await this->SlideOut(2);
        if (GlassReport* manager = Manager()) manager->ActivReg();
    }

protected:
    // The fields both sponges declare after their manager.
    void SpongeFields(engine::FieldList& f) {
        f("c_buble", this->c_buble);
        f("mh_particle", mh_particle);
        f("mh_ray", this->mh_ray);
        f("ac_startPosX", ac_startPosX);
        f("ac_returnPosX", ac_returnPosX);
        f("ac_returnPosY", ac_returnPosY);
        f("_bubleCount", this->_bubleCount);
        f("_count", this->_count);
        f("_activ", this->_activ);
    }

    static constexpr int kEnough = 25;      // foam laid to finish the glass
    static constexpr int kTooLittle = kEnough - 1;

    virtual engine::Vec3 RestPlace() const = 0;          // the reset position
    virtual GlassReport* Manager() const = 0;        // reports a missing reference itself
    virtual bool SpraysOnAnyHit() const = 0;         // else only over dirt
    virtual float SparkleStep() const = 0;

    engine::MotionCurve& EntryCurve() override { return ac_startPosX; }
    engine::MotionCurve& HomeX() override { return ac_returnPosX; }
    engine::MotionCurve& HomeY() override { return ac_returnPosY; }

    void Pressed() override {
        RubbingTool::Click(RubbingTool::kTakeItem);
        RubbingTool::HideArrow();
    }

    void Rub(const engine::RaycastHit* hit) override {
        if (!hit) {
            Spray(false);
            return;
        }
        const bool dirt = hit->tag() == "Mud";
        if (SpraysOnAnyHit() || dirt) Spray(true);
        if (!dirt) return;
        RubbingTool::Rubbing(RubbingTool::kWindowWashing);
        this->LayBubble();
        if (this->_count == kEnough) this->SparkleHere(SparkleStep());
    }

    void Released() override {
        RubbingTool::StopRubbing();
        Spray(false);
        this->_activ = false;
        if (this->_count > kTooLittle) this->StartSequence("IEDoneWork", IEDoneWork());
        else this->StartSequence("IEReturn", IEReturn());
    }

    void Spray(bool on) {
        if (this->Need(mh_particle, "mh_particle")) mh_particle->SetActive(on);
    }
};
