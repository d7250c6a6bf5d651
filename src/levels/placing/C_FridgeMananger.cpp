#include "levels/placing/C_FridgeMananger.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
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

bool C_FridgeMananger::CheckScene() const {
    if (mh_point.size() < static_cast<std::size_t>(kSlots) ||
        std::count(mh_point.begin(), mh_point.begin() + kSlots, nullptr) > 0) {
        Error("mh_point needs " + std::to_string(kSlots) + " slots, it has " + std::to_string(mh_point.size()) +
              " (null ones included)");
        return false;
    }
    if (std::count(c_product.begin(), c_product.end(), nullptr) > 0) {
        Error("c_product has an entry that is not set");
        return false;
    }
    if (c_product.size() < static_cast<std::size_t>(kSlots)) {
        Error("c_product has " + std::to_string(c_product.size()) + " products, fewer than the " +
              std::to_string(kSlots) + " slots");
        return false;
    }
    return true;
}

// A random product out of the pool, or null once it is empty.
C_ProductMove* C_FridgeMananger::TakeFromPool() {
    if (l_allProduct.empty()) return nullptr;
    auto r = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(l_allProduct.size())));
    C_ProductMove* product = l_allProduct[r];
    l_allProduct.erase(l_allProduct.begin() + static_cast<std::ptrdiff_t>(r));
    return product;
}

void C_FridgeMananger::StartGame() {
    StopSequence("IEWin");
    l_allProduct.clear();
    l_usedProduct.clear();
    l_point.clear();  // else every entry would append the slots again
    _count = 0;
    if (!CheckScene()) return;
    for (C_ProductMove* product : c_product) {
        l_allProduct.push_back(product);
        product->StartGame();
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(kSlots); ++k) {
        C_ProductMove* product = TakeFromPool();
        l_usedProduct.push_back(product);
        product->AcrivDishes(mh_point[k]);
        l_point.push_back(mh_point[k]);
    }
    _count = static_cast<int>(c_product.size());
}

void C_FridgeMananger::NextProduct(engine::GameObject* /*pos*/, C_ProductMove* product) {
    _count -= 1;
    if (_count <= 0) {
        StartSequence("IEWin", IEWin());
        return;
    }
    auto placed = std::find(l_usedProduct.begin(), l_usedProduct.end(), product);
    if (placed == l_usedProduct.end()) {
        Error("NextProduct: " + (product ? product->gameObject().Path() : std::string("null")) +
              " is not waiting in a slot");
        return;
    }
    l_usedProduct.erase(placed);
    if (C_ProductMove* next = TakeFromPool()) l_usedProduct.push_back(next);
    for (std::size_t i = 0; i < l_usedProduct.size() && i < l_point.size(); ++i)
        l_usedProduct[i]->AcrivDishes(l_point[i]);
}

engine::Sequence C_FridgeMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kRoom, c_remuveHauseLevel, kTileIndex);
}
