/*
 * Places the cupboard's highlight on a grid and remembers the last items placed. ActivGame picks
 * the row, while ChangePos gives out the current place and steps on to the next column. ClearIndex
 * and ClearObj serve the manager's exchange of the moving part: the first restarts the columns,
 * the second takes the remembered items off the part.
 */
#include "levels/placing/C_ClothesTarget.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ClothesTarget);

void C_ClothesTarget::StartGame() {
    Reset();
    _indexY = 0;
    _indexObj = 0;
}

void C_ClothesTarget::ActivGame(int id) {
    _indexY = id;
    SetLocal(Cell());
    ShowAndPulse();
}

engine::Vec3 C_ClothesTarget::ChangePos(engine::GameObject* usedObj) {
    if (static_cast<std::size_t>(_indexObj) < mh_used.size()) mh_used[static_cast<std::size_t>(_indexObj)] = usedObj;
    else engine::Log::Error("C_ClothesTarget on " + gameObject().Path() + ": mh_used has no entry " + std::to_string(_indexObj));
    // The index runs 0, 1, 0, so a third item overwrites the first one's entry.
    _indexObj = _indexObj + 1 == 2 ? 0 : _indexObj + 1;
    // Read before NextPlace moves the highlight on; read afterwards, the piece would fly to the
    // following place.
    engine::Vec3 here = World();
    if (NextPlace()) SetLocal(Cell());
    return here;
}

void C_ClothesTarget::ClearIndex() { _indexY = _indexPos = _indexObj = 0; }

void C_ClothesTarget::ClearObj() {
    if (!mh_parent) {
        engine::Log::Error("C_ClothesTarget on " + gameObject().Path() + ": mh_parent is not set");
        return;
    }
    for (engine::GameObject* used : mh_used)
        if (used) used->transform.SetParent(&mh_parent->transform, true);
}

// For column 1 and row 0, x comes from pos entry 1 and y from posTargetY[0]. A missing row is
// logged and gives y 0.
engine::Vec3 C_ClothesTarget::Cell() const {
    float y = 0;
    if (_indexY >= 0 && static_cast<std::size_t>(_indexY) < posTargetY.size()) y = posTargetY[static_cast<std::size_t>(_indexY)];
    else engine::Log::Error("C_ClothesTarget on " + gameObject().Path() + ": posTargetY has no row " + std::to_string(_indexY));
    return {Place(_indexPos).x, y, kGhostDepth};
}
