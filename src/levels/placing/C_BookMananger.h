#pragma once
// The books level: four books wait on the reading table, dealt from a shuffled pool; each book
// put on the shelf moves the row along one slot and a new book slides in at its end. The level
// is won when every book stands on the shelf.

#include <string>
#include <vector>

#include "levels/placing/C_BookMover.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotRow.h"
#include "shell/C_Level.h"
#include "shell/C_LevelManagerBase.h"

class C_BookMananger : public LevelManager, public BookReport {
public:
    static constexpr int kSlots = 4;

    std::vector<C_BookMover*> c_book;
    C_Level* c_remuveHauseLevel = nullptr;
    std::vector<engine::GameObject*> mh_point;
    std::vector<C_BookMover*> l_allBook;       // not yet handed out
    std::vector<C_BookMover*> l_usedBook;      // waiting in the slots; index = slot
    std::vector<engine::GameObject*> l_point;  // the slots in use, in order
    int _count = 0;                            // books still to be placed

    void Fields(engine::FieldList& f) override {
        f("c_book", c_book);
        f("c_remuveHauseLevel", c_remuveHauseLevel);
        f("mh_point", mh_point);
        f("l_allBook", l_allBook);
        f("l_usedBook", l_usedBook);
        f("l_point", l_point);
        f("_count", _count);
    }

    void StartGame() override;
    void NextBook(engine::GameObject* pos, C_BookMover* book) override;

    engine::Sequence IEWin();

private:
    placing::SlotRow<C_BookMover> Row() { return {l_allBook, l_usedBook, l_point, &C_BookMover::ActivBook}; }
    void Error(const std::string& what) const;
};
