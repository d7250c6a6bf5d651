#pragma once
// A dirty plate of the dishes level. It slides into the sink, is scrubbed with the sponge and
// rinsed under the tap; once rinsed (`_clear`) the player drags it to the arm, which takes it
// at the first touch. Let go anywhere else, it flies back into the sink.

#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_DishesMananger;
class C_WispMover;

class C_Dishes_0 : public engine::Component {
public:
    C_DishesMananger* c_dishesMananger = nullptr;
    C_WispMover* c_wispMover = nullptr;
    std::vector<engine::SpriteRenderer*> mh_mudSpriteRenderer;  // the two dirt layers
    std::vector<engine::SpriteRef> ms_mudSprite_0;              // pictures for layer 0
    std::vector<engine::SpriteRef> ms_mudSprite_1;              // pictures for layer 1
    engine::MotionCurve ac_startMove;  // local x while it slides in
    engine::MotionCurve ac_returnX;    // local x and y of the flight back; key 1 is its rest
    engine::MotionCurve ac_returnY;
    engine::MotionCurve ac_usedY;  // local y while it leaves on the arm; key 1 is below the screen
    engine::Color _color = engine::Color::White();
    bool _clear = false;  // rinsed, waiting to be put on the arm

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void ActivGame();
    void Used();

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    engine::Sequence IEActivGame();
    engine::Sequence IEReturn();
    engine::Sequence IEDone();

private:
    void Dirty(std::size_t layer, const std::vector<engine::SpriteRef>& pictures, const char* field);
    void Missing(const std::string& field) const;
    void Error(const std::string& what) const;
};
