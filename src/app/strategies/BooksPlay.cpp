// The scripted player of the books level: each book waiting on the table goes to the pale
// spine that marks the next free place on the bookshelf.

#include <memory>
#include <string>

#include "app/strategies/RowToShelfPlay.h"
#include "levels/placing/C_BookMananger.h"

namespace {

// The books share one name; their rest places tell them apart.
std::string BookName(const C_BookMover& book) {
    const engine::GameObject* rest = book.gameObject().Parent();
    return "the " + (rest ? rest->name : book.name()) + " book";
}

const app::LevelStrategyRegistrar kBooks(E_Level::books, [] {
    return std::make_unique<app::RowToShelfPlay<C_BookMananger, C_BookMover>>("Levels/books", &C_BookMananger::l_usedBook,
                                                                              BookName);
});

}  // namespace
