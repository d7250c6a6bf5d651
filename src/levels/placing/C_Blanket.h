#pragma once
// The bed's blanket: crumpled until the bed manager arms it, then smoothed one stage per tap.
// The third tap makes the bed, sparkles and calls the pillows.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_BedMananger;

class C_Blanket : public engine::Component {
public:
    static constexpr int kLastStage = 3;

    C_BedMananger* c_bedMananger = nullptr;
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_sprite;  // one per stage, 0 to 3
    int _id = 0;                               // the stage shown
    bool _activ = false;                       // takes taps
    std::vector<engine::Vec3> _pos;            // the local position of each stage

    void Fields(engine::FieldList& f) override {
        f("c_bedMananger", c_bedMananger);
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("ms_sprite", ms_sprite);
        f("_id", _id);
        f("_activ", _activ);
        f("_pos", _pos);
    }

    void StartGame();
    void ActivGame();

    void OnPointerDown() override;

private:
    void ShowStage();
    void Error(const std::string& what) const;
};
