#pragma once
// The hammer: taken from its home by a press on it, it drives the nails. Seated on a nail it
// strikes a blow every N/4 seconds (N hit-effect pictures) whatever the finger does, four blows
// a nail; held on, it follows the finger to the next nail, let go it goes back home.

#include <vector>

#include "levels/repair/WorkingTool.h"

class C_Screwdriver;

class C_Hammer : public WorkingTool {
public:
    C_Screwdriver* c_screwdriver = nullptr;
    engine::GameObject* mh_molotok = nullptr;  // hit effect: grows between blows, reset at each
    engine::SpriteRenderer* mh_molotokSpriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_molotokSprite;  // their count also sets the blow period
    engine::Vec3 _newPos{};          // world position of the nail being hammered
    bool _usedInstrument = false;    // seated on a nail and hammering
    float _time = 0;                 // blow clock

    C_Hammer() : WorkingTool({2.5f, 1.8f}, {1, 1.8f}) {}

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void Update() override;
    void RemuveMark(C_MarkTarget* mark);
    void f_DoneWork();

protected:
    WorkingTool* Other() const override;
    int FastenerKind() const override { return C_MarkTarget::kNail; }
    bool Working() const override { return _usedInstrument; }
    void Taken() override { _time = 0; }
    void Seat(C_MarkTarget& mark, engine::Vec3 at) override;
    void LetGo() override;

private:
    void Hammering();
    void ResetHitEffect();
};
