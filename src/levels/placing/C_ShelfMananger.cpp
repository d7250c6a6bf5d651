/*
 * Runs the shelf level as a countdown: StartGame deals the crates, NextProduct refills them after
 * each placement, and the last placement starts IEWin.
 */
#include "levels/placing/C_ShelfMananger.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_ShelfMananger);

namespace {
constexpr int kRoom = 4;        // loft
constexpr int kTileIndex = 17;  // E_Level::shelf less one
}  // namespace

void C_ShelfMananger::Error(const std::string& what) const {
    engine::Log::Error("C_ShelfMananger on " + gameObject().Path() + ": " + what);
}

void C_ShelfMananger::StartGame() {
    // Keeps a win sequence from an earlier round from ending the new one.
    StopSequence("IEWin");
    _count = 0;
    if (auto error = Row().Start(c_shelfObjMuver, mh_point, std::size_t{kSlots}, "c_shelfObjMuver")) {
        Error(*error);
        return;
    }
    // Reached only when the deal succeeded; otherwise the count stays 0.
    _count = static_cast<int>(c_shelfObjMuver.size());
}

void C_ShelfMananger::NextProduct(engine::GameObject* /*pos*/, C_ShelfObjMuver* product) {
    _count -= 1;
    // The last thing skips the refill: with 5 things, four calls reach Place and the fifth wins.
    if (_count <= 0) {
        StartSequence("IEWin", IEWin());
        return;
    }
    if (auto error = Row().Place(product)) Error("NextProduct: " + *error);
}

engine::Sequence C_ShelfMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kRoom, c_remuveHauseLevel, kTileIndex);
}
