// The books level as shipped: the game scene with its shell, the level entered through the
// game flow and played with pointer events only; and the manager's reports on bad scene data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_BookMananger.h"
#include "levels/placing/C_BookMover.h"
#include "levels/placing/C_Target.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Both the z at which the tests expect a held book to be carried and the z from which the scene
// test sends its probe rays, so the rays start at the depth of a dragged book.
constexpr float kDragDepth = -4.0f;
constexpr float kWideHalfWidth = 2.6f;  // 21:9 with the banner, where a rest place must still be out of sight

// Half the width and height of a mover's collision shape in the world.
engine::Vec2 HalfBox(const GameObject& o) {
    // The collider is used unchecked, so a caller has to make sure the object has one first.
    // Taking the absolute value keeps a mirrored scale from giving a negative half: a size of 2 at
    // scale -0.5 gives 0.5.
    const auto* box = o.GetComponent<engine::BoxCollider>();
    Vec3 s = o.transform.LossyScale();
    return {std::fabs(box->size.x * s.x) / 2, std::fabs(box->size.y * s.y) / 2};
}

// SetUp finds the manager and the level's tile in the loaded scene, and Enter goes in through the
// rig. The helpers then read the manager's public lists to tell when the row is at rest and where
// the next book will go, while Carry moves a book only by pointer events.
class BooksLevel : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use the pointers
    // without checking them again.
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        books_ = rig_.Manager<C_BookMananger>("Levels/books");
        tile_ = rig_.Get<C_Level>("House/View/Cabinet/Books");
        ASSERT_TRUE(books_ && tile_);
    }

    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::books));
        ASSERT_TRUE(books_->gameObject().ActiveInHierarchy());
    }
    // The start point is copied before the press, because the book itself moves during the drag.
    // Nothing is waited for or checked here: the caller lets the row come to rest first and looks
    // at the result afterwards.
    void Carry(const C_BookMover& b, Vec3 to) {
        Vec3 from = b.transform().Position();
        rig_.Press(from);
        rig_.DragTo(from, to);
        rig_.Release(to);
    }

    // Every waiting book armed and in its slot, and no slide running (a slide to the slot a book
    // is already in still holds its x against the finger): the row has stopped moving.
    bool RowStill() const {
        if (AnySliding()) return false;
        for (std::size_t i = 0; i < books_->l_usedBook.size(); ++i) {
            const C_BookMover* b = books_->l_usedBook[i];
            // The book at index i belongs to the slot at index i. Should the row ever be longer
            // than the slot list, at() throws instead of reading past its end.
            Vec3 slot = books_->l_point.at(i)->transform.Position();
            Vec3 at = b->transform().Position();
            if (!b->_activ || std::abs(at.y - slot.y) > 1e-4f || std::abs(at.x - slot.x) > 1e-4f) return false;
        }
        return true;
    }
    // Looks at all the level's books rather than the row alone, so a book that has just left the
    // row or the pool counts too. The coroutine is found by its name as text, which has to match
    // the mover's.
    bool AnySliding() const {
        return std::any_of(books_->c_book.begin(), books_->c_book.end(), [](auto* b) { return b->IsRunning("IEActiv"); });
    }
    // Goes through the first book, which is enough because the scene test holds every book to the
    // same shelf.
    C_Target& Shelf() const { return *books_->c_book.front()->c_target; }
    // The ghost's world position at this moment. It has to be read before a book is let go, since
    // each landing is checked against the place shown beforehand.
    Vec3 NextPlace() const { return Shelf().mh_target->transform.Position(); }
    // The parent's name is used because all books carry the shelf's own name, which would tell
    // nobody which book failed.
    static std::string Colour(const C_BookMover& b) { return b.gameObject().Parent()->name; }
    static engine::SpriteRef Shown(const C_BookMover& b) { return b.ms_spriteRenderer->sprite; }
    std::vector<std::string> Colours(const std::vector<C_BookMover*>& bs) const {
        std::vector<std::string> n;
        for (const C_BookMover* b : bs) n.push_back(Colour(*b));
        return n;
    }

    // GoogleTest builds a new fixture for each test, so no test sees the books another has moved.
    // The seed is fixed to keep runs repeatable.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(11).DecodedAudio()};
    C_GameMananger* gm_ = nullptr;
    C_BookMananger* books_ = nullptr;
    C_Level* tile_ = nullptr;
};

// Checks the scene's wiring and geometry without playing: first the references, then each book at
// rest and in the slots, and last the shelf's places by ray.
TEST_F(BooksLevel, SceneWiresEveryBook) {
    EXPECT_EQ(gm_->c_bookMananger, books_);
    EXPECT_EQ(gm_->mh_bookLevel, &books_->gameObject());
    ASSERT_EQ(books_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::books);
    ASSERT_GE(books_->mh_point.size(), static_cast<std::size_t>(C_BookMananger::kSlots));
    ASSERT_GE(books_->c_book.size(), books_->mh_point.size()) << "fewer books than slots";
    for (const GameObject* slot : books_->mh_point) ASSERT_TRUE(slot);

    C_Target* shelf = books_->c_book.front()->c_target;
    ASSERT_TRUE(shelf && shelf->mh_target && shelf->ms_spriteRenderer);
    EXPECT_TRUE(shelf->ms_spriteRenderer->sprite != nullptr) << "the ghost has no picture";
    EXPECT_TRUE(shelf->gameObject().GetComponent<engine::BoxCollider>());
    // A place of its own for every book, else two would land on one.
    std::set<std::pair<float, float>> places;
    // Only x and y go into the set, so two places that differ in depth alone count as one and the
    // size check below fails.
    for (const Vec3& p : shelf->pos) places.insert({p.x, p.y});
    EXPECT_GE(places.size(), books_->c_book.size());

    std::set<const GameObject*> rests;
    std::vector<testing_support::Shown> inSlots;
    for (C_BookMover* b : books_->c_book) {
        ASSERT_TRUE(b);
        SCOPED_TRACE(b->gameObject().Path());
        // The cast gives the manager's address as its base type BookReport, the interface through
        // which a book knows it.
        EXPECT_EQ(b->c_bookMananger, static_cast<BookReport*>(books_));
        EXPECT_EQ(b->c_target, shelf) << "every book goes to the next free place of the one shelf";
        EXPECT_EQ(b->name(), shelf->name()) << "the drop test compares the book's name with the shelf's";
        ASSERT_TRUE(b->mh_parent && b->mh_ray);
        EXPECT_EQ(b->mh_ray->Parent(), &b->gameObject()) << "the probe must travel with the book";
        EXPECT_TRUE(rests.insert(b->mh_parent).second) << "two books share a rest place";
        EXPECT_EQ(b->ms_spriteRenderer, b->gameObject().GetComponent<engine::SpriteRenderer>());
        // The play test relies on this order: picture 0 while the book waits, picture 1 once it
        // stands on the shelf.
        ASSERT_EQ(b->ms_sprite.size(), 2u);
        EXPECT_TRUE(b->ms_sprite[0] && b->ms_sprite[1] && b->ms_sprite[0] != b->ms_sprite[1]);
        ASSERT_TRUE(b->gameObject().GetComponent<engine::BoxCollider>()) << "a book needs a shape to be pressed";
        // The slide moves x alone, so a book keeps its rest place's height in every slot.
        Vec3 rest = b->mh_parent->transform.Position();
        engine::Vec2 half = HalfBox(b->gameObject());
        // The book's left edge must lie beyond the widest view. With a half width of 0.4, a rest
        // place at x 3.5 has its edge at 3.1 and passes, while one at 2.9 has it at 2.5 and fails.
        EXPECT_GT(rest.x - half.x, kWideHalfWidth) << "a waiting book can be seen at its rest place";
        // Every book is tried in every slot, because newcomers join at the end and the row moves
        // along, so a book is not tied to one slot.
        for (const GameObject* slot : books_->mh_point) {
            Vec3 s = slot->transform.Position();
            EXPECT_NEAR(rest.y, s.y, 1e-4f) << slot->name;
            inSlots.push_back({b->name() + " in " + slot->name, testing_support::Around(s, half)});
        }
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return inSlots; });

    // Let go over any place, the book's probe meets the shelf's shape first, in front of the
    // books already standing there.
    books_->gameObject().SetActive(true);
    const auto* box = shelf->gameObject().GetComponent<engine::BoxCollider>();
    // The rays travel towards larger z, so the far face of the shelf's shape is its centre plus
    // half its depth. Each place has to lie behind that face for the shelf to be met before a
    // standing book.
    float boxBack = shelf->transform().Position().z + std::fabs(box->size.z) / 2;
    for (const Vec3& local : shelf->pos) {
        // The places are stored relative to the ghost's parent, not to the shelf or the ghost.
        // With an unturned, unscaled parent at (1, 2, 0), the local place (0.5, 0, 0) is (1.5, 2,
        // 0) in the world.
        Vec3 place = shelf->mh_target->transform.Parent()->TransformPoint(local);
        SCOPED_TRACE(::testing::PrintToString(place));
        EXPECT_LT(boxBack, place.z);
        engine::RaycastHit hit;
        // From z -4 a length of 10 reaches z 6.
        ASSERT_TRUE(engine::Physics::Raycast({place.x, place.y, kDragDepth}, {0, 0, 1}, hit, 10));
        EXPECT_EQ(hit.object, &shelf->gameObject()) << "hit " << hit.object->Path();
    }
    books_->gameObject().SetActive(false);
}

TEST_F(BooksLevel, NoPlaceOnTheShelfLiesUnderTheReturnButton) {
    const C_Target& shelf = Shelf();
    const auto* book = books_->c_book.front()->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(book && book->sprite);
    // Taken from the picture instead of the collision shape, since what matters here is whether a
    // drawn book would be covered. The first book stands for all of them.
    engine::Vec2 half = book->sprite->size * 0.5f;  // as it stands on the shelf, drawn whole
    rig_.ExpectClearOfTheWayHome([&] {
        std::vector<testing_support::Shown> places;
        for (const Vec3& local : shelf.pos) {
            Vec3 p = shelf.mh_target->transform.Parent()->TransformPoint(local);
            places.push_back({"place " + std::to_string(places.size()), testing_support::Around(p, half)});
        }
        return places;
    });
}

// Places every book in turn and compares the manager's row, pool and count before and after each
// landing, then follows the win through to the game manager.
TEST_F(BooksLevel, PlayedTheLastBookWins) {
    Enter();
    const int total = static_cast<int>(books_->c_book.size());
    EXPECT_EQ(books_->_count, total);
    std::vector<Vec3> landed;
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the row never came to rest";
        // Row and pool size are copied now because the landing changes both.
        std::vector<C_BookMover*> before = books_->l_usedBook;
        std::size_t pool = books_->l_allBook.size();
        // Takes a different position from round to round: with four books in the row it picks 0,
        // 1, 2, 3 and then 0 again. The remainder keeps the index valid as the row shrinks.
        C_BookMover* b = before.at(static_cast<std::size_t>(placed) % before.size());
        SCOPED_TRACE(Colour(*b));
        Vec3 place = NextPlace();
        EXPECT_EQ(Shown(*b), b->ms_sprite[0]);
        // From the second book on, let go over the book placed last: it still takes the next place.
        Carry(*b, landed.empty() ? place : landed.back());
        EXPECT_TRUE(b->IsRunning("IEUsed")) << "refused";
        // The count falls on landing, not on release. With ten books, the first round waits for 9.
        ASSERT_TRUE(rig_.StepUntil([&] { return books_->_count == total - placed - 1; }, 3)) << "never landed";
        EXPECT_EQ(Shown(*b), b->ms_sprite[1]) << "a placed book shows its spine";
        EXPECT_NEAR(b->transform().Position().x, place.x, 1e-3f);
        EXPECT_NEAR(b->transform().Position().y, place.y, 1e-3f);
        EXPECT_NEAR(b->transform().Position().z, place.z, 1e-3f);
        landed.push_back(b->transform().Position());
        // The row and pool checks further down do not hold for the last book, so the loop ends
        // here.
        if (books_->_count == 0) {
            EXPECT_EQ(books_->l_usedBook, before) << "the last book leaves the lists as they are";
            EXPECT_FALSE(AnySliding()) << "the last book moved the row";
            break;
        }
        // The others keep their order and a newcomer from the pool joins at the end.
        std::vector<C_BookMover*> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), b));
        std::vector<C_BookMover*> row = books_->l_usedBook;
        // With a row of four and books in the pool, three remain and one joins, making four again.
        // With the pool empty the row shrinks to three.
        ASSERT_EQ(row.size(), expected.size() + (pool > 0 ? 1 : 0));
        // Compares only as many entries as were left over, so the newcomer at the end is not
        // looked at. The size check above guarantees the row is long enough.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), row.begin())) << ::testing::PrintToString(Colours(row));
        EXPECT_EQ(books_->l_allBook.size(), pool > 0 ? pool - 1 : 0);
    }
    EXPECT_EQ(books_->_count, 0);
    EXPECT_TRUE(books_->IsRunning("IEWin"));
    // The celebration is already running at this point, but the win must reach the game manager
    // only at its end.
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20))
        << "the celebration never handed the win on";
    EXPECT_EQ(gm_->_idRoom, 2);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);
    EXPECT_EQ(gm_->_idLevel, 8);
    EXPECT_EQ(gm_->e_level, E_Level::hause);
    EXPECT_EQ(books_->_count, 0) << "counted past the end";
}

// Holds the second book while the first one lands, so its slot changes under the finger. Let go
// over nothing, it has to fly to the new slot and not to the one it was picked up from.
TEST_F(BooksLevel, HeldBookReturnsToItsNewSlot) {
    Enter();
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
    C_BookMover* first = books_->l_usedBook.at(0);
    C_BookMover* held = books_->l_usedBook.at(1);
    Carry(*first, NextPlace());
    rig_.Press(held->transform().Position());  // while the first one is still flying up
    ASSERT_TRUE(rig_.StepUntil([&] { return books_->l_usedBook.at(0) == held; }, 3)) << "the row never moved along";
    // The book's own record of its slot has to change along with the row, as the return flight
    // ends there.
    EXPECT_EQ(held->_usedPos, books_->l_point.at(0));
    rig_.Step(40);  // the slide to its new slot, the finger still down
    ASSERT_TRUE(held->_activ);
    Vec3 slot = books_->l_point.at(0)->transform.Position();
    // Read again after the slide, because the book no longer stands where it was pressed.
    Vec3 from = held->transform().Position();
    Vec3 floor{0.9f, -0.7f, 0};  // below the table: nothing to put a book on
    rig_.DragTo(from, floor);
    EXPECT_NEAR(held->transform().Position().x, floor.x, 1e-3f) << "no longer follows the finger";
    EXPECT_NEAR(held->transform().Position().y, floor.y, 1e-3f);
    EXPECT_FLOAT_EQ(held->transform().Position().z, kDragDepth);
    rig_.Release(floor);
    // The book is disarmed for the length of the return flight and armed again at its end, which
    // is what the next wait looks for.
    EXPECT_FALSE(held->_activ);
    ASSERT_TRUE(rig_.StepUntil([&] { return held->_activ; }, 3)) << "the return flight never ended";
    EXPECT_NEAR(held->transform().Position().x, slot.x, 1e-3f);
    EXPECT_NEAR(held->transform().Position().y, slot.y, 1e-3f);
    EXPECT_FLOAT_EQ(held->transform().Position().z, held->_zStart);
    EXPECT_EQ(Shown(*held), held->ms_sprite[0]);
    // Only the first book counts as placed; a refused drop leaves the count alone.
    EXPECT_EQ(books_->_count, static_cast<int>(books_->c_book.size()) - 1);
}

TEST_F(BooksLevel, EnteringAgainRestoresTheWholeLevel) {
    Enter();
    // Three landings change the row, the pool, the pictures and the shelf's next place, so there
    // is something of each to restore.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
        Carry(*books_->l_usedBook.at(0), NextPlace());
        ASSERT_TRUE(rig_.StepUntil([&] { return books_->_count == static_cast<int>(books_->c_book.size()) - i - 1; }, 3));
    }
    ASSERT_TRUE(rig_.Leave());
    Enter();
    const std::size_t slots = C_BookMananger::kSlots;
    EXPECT_EQ(books_->_count, static_cast<int>(books_->c_book.size()));
    ASSERT_EQ(books_->l_usedBook.size(), slots);
    EXPECT_EQ(books_->l_allBook.size(), books_->c_book.size() - slots);
    EXPECT_EQ(books_->l_point, std::vector<GameObject*>(books_->mh_point.begin(), books_->mh_point.begin() + 4));
    std::set<C_BookMover*> all(books_->l_usedBook.begin(), books_->l_usedBook.end());
    all.insert(books_->l_allBook.begin(), books_->l_allBook.end());
    // The sizes checked above add up to the number of books, so the merged set reaches that number
    // only if no book is in both lists or twice in one.
    EXPECT_EQ(all.size(), books_->c_book.size()) << "a book is missing from the row and the pool";
    EXPECT_FALSE(Shelf().mh_target->ActiveSelf());
    EXPECT_EQ(Shelf()._indexPos, 0);
    for (C_BookMover* b : books_->c_book) EXPECT_EQ(Shown(*b), b->ms_sprite[0]) << Colour(*b);
    for (C_BookMover* b : books_->l_allBook) {
        EXPECT_EQ(b->transform().Parent(), &b->mh_parent->transform) << Colour(*b) << " is not back at its rest place";
        // A zero local position under the rest object means the book lies exactly on it, wherever
        // that object stands.
        EXPECT_EQ(b->transform().localPosition, Vec3{}) << Colour(*b);
        EXPECT_FALSE(b->_activ) << Colour(*b);
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the new row never came to rest";
    // The shelf fills from its first place again.
    Vec3 first = Shelf().mh_target->transform.Parent()->TransformPoint(Shelf().pos.at(0));
    C_BookMover* b = books_->l_usedBook.at(0);
    Carry(*b, NextPlace());
    ASSERT_TRUE(rig_.StepUntil([&] { return books_->_count == static_cast<int>(books_->c_book.size()) - 1; }, 3));
    EXPECT_NEAR(b->transform().Position().x, first.x, 1e-3f);
    EXPECT_NEAR(b->transform().Position().y, first.y, 1e-3f);
}

// Leaves the choice of moves to the rig's strategy for this level; 1500 is the limit handed to it.
// The test looks only at the end state.
TEST_F(BooksLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::books, 1500))
        << "the strategy never finished; " << books_->_count << " books left";
    EXPECT_EQ(books_->_count, 0);
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

// Four books on four slots, with their shelf, and no shell.
std::string SmallScene(const std::string& books, const std::string& slots) {
    // Each mover's text starts with a comma, so it can be appended straight after the shelf. All
    // four share one rest object and serve as their own probe.
    std::string movers;
    for (const char* n : {"A", "B", "C", "D"})
        movers += std::string(R"(, {"name": ")") + n + R"(", "components": [{"type": "SpriteRenderer"},
            {"type": "C_BookMover", "fields": {"c_bookMananger": "Books", "c_target": "Shelf", "mh_parent": "Rest",
             "mh_ray": ".", "ms_spriteRenderer": ".", "ms_sprite": ["sprites/levels/books/book_red.svg",
             "sprites/levels/books/book_red_spine.svg"], "ac_startX": {"keys": [[0, 0], [1, 1]]}}}]})";
    // Books and slots are pasted in as raw JSON, which lets a case pass a short list or a null
    // entry. The slots may all name the single object S.
    return R"({"objects": [{"name": "Rest"}, {"name": "S"},
        {"name": "Shelf", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "pos": [[0, 0, 0]]}}],
         "children": [{"name": "Ghost"}]})" +
           movers + R"(, {"name": "Books", "components": [{"type": "C_BookMananger", "fields": {
        "c_book": )" + books + R"(, "mh_point": )" + slots + "}}]}]}";
}

// Each case breaks one rule of the manager's lists. StartGame must then log the reason under the
// object's name and leave row, slots and count empty.
TEST(BooksLevelScene, BadRowsAreReportedByNameAndTheLevelStaysStill) {
    struct Case {
        const char* name;
        const char* books;
        const char* slots;
        const char* error;
    };
    // The last case lists five entries, one of them null, so the number of books is sufficient and
    // only the unset entry is left to report.
    const Case cases[] = {
        {"fewer books than slots", R"(["A", "B"])", R"(["S", "S", "S", "S"])",
         "c_book has 2 entries, fewer than the 4 slots"},
        {"three slots", R"(["A", "B", "C", "D"])", R"(["S", "S", "S"])", "mh_point needs 4 slots, it has 3"},
        {"a slot not set", R"(["A", "B", "C", "D"])", R"(["S", "S", null, "S"])", "mh_point needs 4 slots"},
        {"a book not set", R"(["A", "B", null, "D", "C"])", R"(["S", "S", "S", "S"])",
         "c_book has an entry that is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps a message logged by one from satisfying the next.
        testing_support::Harness h;
        h.LoadText(SmallScene(c.books, c.slots));
        auto* m = h.Find("Books")->GetComponent<C_BookMananger>();
        m->StartGame();
        EXPECT_TRUE(h.log.ContainsPart(std::string("C_BookMananger on Books: ") + c.error)) << c.error;
        EXPECT_TRUE(m->l_usedBook.empty());
        EXPECT_TRUE(m->l_point.empty());
        EXPECT_EQ(m->_count, 0);
        // Lets time pass, so a book armed later by a coroutine would be noticed as well.
        h.StepSeconds(1);
        EXPECT_FALSE(h.Find("A")->GetComponent<C_BookMover>()->_activ) << "a book was handed out";
    }
}

// Reports a book that is still in the pool as if it had been placed. The manager must name it in
// the log and change nothing.
TEST(BooksLevelScene, StrayReportIsNamed) {
    testing_support::Harness h;
    // SmallScene builds only A to D, so E is named in the list here and its object is inserted
    // before the text is loaded.
    std::string scene = SmallScene(R"(["A", "B", "C", "D", "E"])", R"(["S", "S", "S", "S"])");
    // A fifth book, waiting in the pool once the four slots are dealt.
    scene.insert(scene.find(R"(, {"name": "Books")"),
                 R"(, {"name": "E", "components": [{"type": "C_BookMover", "fields": {"c_target": "Shelf", "mh_parent": "Rest"}}]})");
    h.LoadText(scene);
    auto* m = h.Find("Books")->GetComponent<C_BookMananger>();
    m->StartGame();
    ASSERT_EQ(m->l_usedBook.size(), 4u);
    ASSERT_EQ(m->l_allBook.size(), 1u);
    std::vector<C_BookMover*> row = m->l_usedBook;
    // Taken from the pool rather than looked up as E, so the test does not depend on which book
    // was left over.
    C_BookMover* stranger = m->l_allBook.front();
    m->NextBook(nullptr, stranger);
    EXPECT_TRUE(h.log.ContainsPart("C_BookMananger on Books: NextBook: " + stranger->gameObject().Path() +
                                   " is not waiting in a slot"));
    // Row, pool and win are each checked, since accepting the report could have dealt a newcomer
    // or ended the level.
    EXPECT_EQ(m->l_usedBook, row);
    EXPECT_EQ(m->l_allBook.size(), 1u);
    EXPECT_FALSE(m->IsRunning("IEWin"));
}

}  // namespace
