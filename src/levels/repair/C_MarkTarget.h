#pragma once
// A mark on the stairs where a nail or a bolt goes. Hidden until the nail tool is taken, then a
// pulsing hint; once it holds a fastener it waits in the hammer's or the screwdriver's list, is
// offered (pulsing) while that tool is in hand, and is driven in a blow or a turning frame at a
// time: a nail by four blows, a bolt by two seconds of turning.

#include "levels/repair/PulsingTarget.h"

class C_Hammer;
class C_Screwdriver;

class C_MarkTarget : public PulsingTarget {
public:
    static constexpr int kNail = 0;
    static constexpr int kBolt = 1;

    C_Hammer* c_hammer = nullptr;
    C_Screwdriver* c_screwdriver = nullptr;
    engine::GameObject* mh_arrows = nullptr;  // turning arrows, shown only while a bolt turns
    engine::GameObject* mh_bolt = nullptr;    // shrinks (a bolt also turns) while driven in
    engine::SpriteRef ms_sprite;               // the empty mark
    engine::BoxCollider* mb_collider = nullptr;
    engine::SpriteRef _usedSprite;  // the fastener placed here
    int _idBolt = kNail;            // what the mark holds: 0 nail, 1 bolt

    C_MarkTarget() : PulsingTarget(0.4f, 1.0f) {}

    void Fields(engine::FieldList& f) override;

    void Activ();
    void Diactiv();
    void Used(engine::SpriteRef spriteUsed, int idBolt);
    void ActivBolt();
    void DiactivBolt();
    void UsedBolt();

protected:
    engine::BoxCollider* Shape() override;

private:
    void Blow();
    void Turn();
    void Resize(engine::Vec3 size);
    void ShowArrows(bool on);
    void Sparkle() const;
};
