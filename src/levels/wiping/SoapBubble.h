#pragma once
// A bubble of soap or foam from a tool's pool: parked until a rub lays it at the tool's tip,
// then it grows in and pulses until it is cleared. Members say how clearing wears it down and
// what parking restores.

#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class SoapBubble : public engine::Component {
public:
    engine::GameObject* mh_buble = nullptr;                // the picture that grows and pulses
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;  // its picture and colour
    std::vector<engine::SpriteRef> ms_sprite;             // pictures to choose from
    engine::MotionCurve ac_activBuble;                     // scale while it grows in
    engine::MotionCurve ac_workBuble;                      // scale over one pulse
    engine::Color _color = engine::Color::White();

    void StartGame();
    void ActivBuble(engine::Vec3 pos);
    void ReloadedScale();
    virtual void ClearBuble() = 0;

    engine::Sequence IEActivBuble();
    engine::Sequence IEWorkBuble();

protected:
    // The fields every bubble declares after its manager.
    void PoolFields(engine::FieldList& f) {
        f("mh_buble", mh_buble);
        f("mh_spriteRenderer", mh_spriteRenderer);
        f("ms_sprite", ms_sprite);
        f("ac_activBuble", ac_activBuble);
        f("ac_workBuble", ac_workBuble);
        f("_color", _color);
    }
    virtual void Parked() {}
    void ApplyColor();
    void SetPictureScale(float v);
    void SetCollider(bool on);
    void Missing(const char* field) const;
};
