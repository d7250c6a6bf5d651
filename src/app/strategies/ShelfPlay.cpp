// The scripted player of the shelf level: each thing waiting in the crates goes to the pale
// outline that marks the next free place on the loft shelf.

#include <memory>
#include <string>

#include "app/strategies/RowToShelfPlay.h"
#include "levels/placing/C_ShelfMananger.h"

namespace {

const app::LevelStrategyRegistrar kShelf(E_Level::shelf, [] {
    return std::make_unique<app::RowToShelfPlay<C_ShelfMananger, C_ShelfObjMuver>>(
        "Levels/shelf", &C_ShelfMananger::l_usedObj, [](const C_ShelfObjMuver& thing) { return "the " + thing.name(); });
});

}  // namespace
