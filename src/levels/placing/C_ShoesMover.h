/*
 * Fits the shared PlaceMover to a shoe by naming the receiver of its placement report and adding a
 * sound to the release step.
 */
#pragma once
// A shoe of the shoes level; every release sounds, whatever it lands on.

#include "levels/placing/PlaceMover.h"

class C_ShoesMover : public PlaceMover {
public:
    CountReport* c_shoesMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_shoesMananger", c_shoesMananger);
        f("c_target", c_target);
        f("mh_ray", mh_ray);
        f("ac_scaleStart", ac_scaleStart);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_pos", _pos);
        f("_activ", _activ);
    }

    void StartGame(engine::GameObject* parenObj) { SetUpAt(parenObj); }

protected:
    CountReport* Manager() const override { return Need(c_shoesMananger, "c_shoesMananger"); }
    void BeforeProbe() override {
        // The base step still has to run; the sound follows it but precedes the probe, so it
        // cannot depend on the hit.
        PlaceMover::BeforeProbe();
        Sound(kShoesDrop);
    }
};
