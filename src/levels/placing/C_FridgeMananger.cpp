/*
 * Runs the fridge level as a countdown: StartGame deals the row, NextProduct refills it after each
 * placement, and the last placement starts IEWin.
 */
#include "levels/placing/C_FridgeMananger.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_FridgeMananger);

namespace {
constexpr int kRoom = 0;       // kitchen
constexpr int kTileIndex = 1;  // E_Level::fridge less one
}  // namespace

void C_FridgeMananger::Error(const std::string& what) const {
    engine::Log::Error("C_FridgeMananger on " + gameObject().Path() + ": " + what);
}

void C_FridgeMananger::StartGame() {
    // A win sequence still running from an earlier round must not end the new one.
    StopSequence("IEWin");
    _count = 0;
    if (auto error = Row().Start(c_product, mh_point, std::size_t{kSlots}, "c_product")) {
        Error(*error);
        return;
    }
    // Set only after a successful deal; after a failed one the count stays 0.
    _count = static_cast<int>(c_product.size());
}

void C_FridgeMananger::NextProduct(engine::GameObject* /*pos*/, C_ProductMove* product) {
    _count -= 1;
    // Tested before the row is refilled: with 6 products, five calls reach Place and the sixth
    // wins.
    if (_count <= 0) {
        StartSequence("IEWin", IEWin());
        return;
    }
    if (auto error = Row().Place(product)) Error("NextProduct: " + *error);
}

engine::Sequence C_FridgeMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kRoom, c_remuveHauseLevel, kTileIndex);
}
