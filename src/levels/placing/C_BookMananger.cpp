/*
 * Deals the books into the table's slots and counts down to the win. StartGame fills the row, and
 * each placed book comes back through NextBook, which either passes it to the row or starts IEWin.
 * The row helper is rebuilt for each call over this component's lists, so the state lives here.
 */
#include "levels/placing/C_BookMananger.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_BookMananger);

namespace {
constexpr int kRoom = 2;       // cabinet
constexpr int kTileIndex = 8;  // E_Level::books less one
}  // namespace

void C_BookMananger::Error(const std::string& what) const {
    engine::Log::Error("C_BookMananger on " + gameObject().Path() + ": " + what);
}

void C_BookMananger::StartGame() {
    StopSequence("IEWin");
    _count = 0;
    if (auto error = Row().Start(c_book, mh_point, std::size_t{kSlots}, "c_book")) {
        Error(*error);
        return;
    }
    // Counts the whole pool, not just the books in the slots. It is set only after the row has
    // started, so a failed start leaves 0.
    _count = static_cast<int>(c_book.size());
}

void C_BookMananger::NextBook(engine::GameObject* /*pos*/, C_BookMover* book) {
    _count -= 1;
    if (_count <= 0) {
        StartSequence("IEWin", IEWin());
        return;
    }
    if (auto error = Row().Place(book)) Error("NextBook: " + *error);
}

engine::Sequence C_BookMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kRoom, c_remuveHauseLevel, kTileIndex);
}
