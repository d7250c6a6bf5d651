/*
 * Declares the piece that the books manager deals into its slots. The row calls ActivBook with a
 * slot, SlotMover runs the slide and the carry, and the overrides below supply what is particular
 * to a book.
 */
#pragma once
// A book of the books level: it slides in along x and changes its picture once placed.

#include <vector>

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotMover.h"
#include "platform/engine/Render.h"

class C_BookMover : public SlotMover {
public:
    // Reached through the report interface, so the book does not depend on the manager's class.
    BookReport* c_bookMananger = nullptr;
    // Marks the goal during a carry and also supplies the place to fly to, through ChangePos.
    C_Target* c_target = nullptr;
    engine::GameObject* mh_parent = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_sprite;  // 0 at rest, 1 once placed

    void Fields(engine::FieldList& f) override {
        f("c_bookMananger", c_bookMananger);
        f("c_target", c_target);
        f("mh_parent", mh_parent);
        f("mh_ray", mh_ray);
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("ms_sprite", ms_sprite);
        f("ac_startX", ac_startX);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_usedPos", _usedPos);
        f("_activ", _activ);
        f("_zStart", _zStart);
    }

    void StartGame();
    // The manager hands this method to its SlotRow as a member pointer, so its signature has to
    // keep fitting that row.
    void ActivBook(engine::GameObject* pos) { HandOut(pos); }

protected:
    Axis SlideAxis() const override { return Axis::X; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -4.0f; }
    void BeforeProbe() override;
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    Flight BeginPlacement() override;
    void EndPlacement() override;

private:
    // An index that ms_sprite lacks is reported and the current picture stays.
    void ShowSprite(std::size_t index);
};
