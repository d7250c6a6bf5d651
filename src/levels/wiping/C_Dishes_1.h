#pragma once
// A clean dish of the dishes level's placing stage: it waits in a slot of the panel, and goes
// to the place whose shape bears its `nameTarget`.

#include <string>

#include "levels/placing/C_Target.h"
#include "levels/placing/SlotMover.h"

class C_DishesPanel;

class C_Dishes_1 : public SlotMover {
public:
    C_DishesPanel* c_dishesPanel = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_parent = nullptr;
    engine::GameObject* mh_back = nullptr;  // optional: its back part, drawn nearer with each placement
    std::string nameTarget;

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void AcrivDishes(engine::GameObject* pos) { HandOut(pos); }

protected:
    static constexpr int kDishTaken = 8;
    static constexpr float kRestScale = 0.6f;
    Axis SlideAxis() const override { return Axis::Y; }
    int PickUpSound() const override { return kDishTaken; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -2.0f; }
    void BeforeProbe() override;
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    void Accepted(const engine::RaycastHit&) override { Sparkle(0.01f); }
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;
};
