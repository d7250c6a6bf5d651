#pragma once
// The pulsing ghost image at the next free place of a placing level, shown from a pick-up to
// the following release. Its alpha is never reset on activation, so each pulse continues from
// where the last one was stopped.

#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class TargetHighlight : public engine::Component {
public:
    engine::GameObject* mh_target = nullptr;
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;  // the ghost's; its colour is set
    engine::Color _color{1, 1, 1, 1};
    int _indexPos = 0;
    std::vector<engine::Vec3> pos;  // the places, in filling order

    void DiactiGame();
    engine::Sequence IEActiv();

protected:
    // Opaque again, first place, hidden.
    void Reset();
    void ShowAndPulse();
    // Moves on to the next place unless at the last one; false when it stayed.
    bool NextPlace();
    engine::Vec3 Place(int index) const;
    void SetLocal(engine::Vec3 local);
    engine::Vec3 World() const;

private:
    void ApplyColor();
};
