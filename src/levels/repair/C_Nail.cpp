#include "levels/repair/C_Nail.h"

#include <string>

#include "levels/repair/C_StairsMananger.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Nail);

void C_Nail::Fields(engine::FieldList& f) {
    f("c_stairsMananger", c_stairsMananger, engine::kNeeded);
    f("c_markTarget", c_markTarget, engine::kNeeded);
    f("mh_ray", mh_ray, engine::kNeeded);
    f("mh_nail", mh_nail, engine::kNeeded);
    f("mh_SpriteRenderer", mh_SpriteRenderer, engine::kNeeded);
    f("ms_usedSprite", ms_usedSprite);
    f("ms_markSprite", ms_markSprite);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("l_allMark", l_allMark);
    f("_usedTarget", _usedTarget);
    f("_posTarget", _posTarget);
    f("_activ", _activ);
    f("_idSprite", _idSprite);
}

void C_Nail::StartGame() { Restart(); }

void C_Nail::ActivGame(int idBolt) {
    if (IsRunning("IEUsed")) return;
    _idSprite = idBolt;
    if (mh_SpriteRenderer) mh_SpriteRenderer->sprite = Kind(ms_usedSprite, "ms_usedSprite", idBolt);
    else repair::Missing(*this, "mh_SpriteRenderer");
    Arm();
}

const engine::GameObject* C_Nail::ProbeAnchor() const {
    if (!mh_ray) repair::Missing(*this, "mh_ray");
    return mh_ray;
}

void C_Nail::Place(C_MarkTarget& mark) { mark.Used(Kind(ms_markSprite, "ms_markSprite", _idSprite), _idSprite); }

void C_Nail::Placed() {
    if (c_stairsMananger) c_stairsMananger->DoneWorkInstrument(_idSprite + 1);
    else repair::Missing(*this, "c_stairsMananger");
}

engine::SpriteRef C_Nail::Kind(const std::vector<engine::SpriteRef>& sprites, const char* field, int kind) const {
    if (kind >= 0 && static_cast<std::size_t>(kind) < sprites.size()) return sprites[static_cast<std::size_t>(kind)];
    engine::Log::Error("C_Nail on " + gameObject().Path() + ": " + field + " has no picture for kind " +
                       std::to_string(kind) + " (it has " + std::to_string(sprites.size()) + ")");
    return nullptr;
}
