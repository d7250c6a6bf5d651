// The cupboard level: the row of clothes on the bench, the rolling rack's trips on small
// scenes, and the level as shipped, entered through the game flow and played with pointer
// events only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_ClothesMover.h"
#include "levels/placing/C_ClothesTarget.h"
#include "levels/placing/C_CupboardMananger.h"
#include "levels/placing/C_Target.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The z from which the scene check shoots its rays straight along +z. With a length of 10 they
// reach z = 7, so whatever stands nearest the front is what they meet.
constexpr float kDragDepth = -3.0f;

// Rows 0 and 1 are the two rails, and higher rows are folded pieces for the shelves. For a hanging
// piece the same number indexes posTargetY, which is why the scene check also demands a rail for
// each such row.
bool Hangs(const C_ClothesMover& piece) { return piece.idPos <= 1; }

// A trip has two parts with a routine each, so a wait for the rack to rest must see both over.
// PutAway asks for IEDiactivTarget alone, because that one marks a trip set off by a landing.
bool Rolling(const C_CupboardMananger& m) { return m.IsRunning("IEActivTarget") || m.IsRunning("IEDiactivTarget"); }

// Every waiting piece armed and done sliding: the row has stopped moving.
bool RowStill(const C_CupboardMananger& m) {
    // An empty row passes, so a wait also ends once no piece is left on the bench.
    for (const C_ClothesMover* p : m.l_usedProduct)
        if (!p->_activ || p->IsRunning("IEActiv")) return false;
    return true;
}

// Where the highlight will show a hanging piece: the next column, the piece's row.
Vec3 HangingPlace(const C_ClothesMover& piece) {
    // Valid for hanging pieces only: a folded piece has no c_clothesTarget to follow, so callers
    // go through PlaceOf.
    const C_ClothesTarget& t = *piece.c_clothesTarget;
    // Read this before the drag starts. It depends on which column is next, and a landing or a
    // trip changes that. An index past the last column throws here instead of giving a wrong
    // place.
    const Vec3 column = t.pos.at(static_cast<std::size_t>(t._indexPos));
    // The column gives x and z and the row gives y. In the small scene with the rack at rest at
    // (-0.6, 0.35, 0.5), column (-0.25, 0.2, -0.1) and row 1 (y -0.2) give (-0.85, 0.15, 0.4). The
    // result goes stale as soon as the rack moves.
    return t.mh_target->Parent()->transform.TransformPoint(
        {column.x, t.posTargetY.at(static_cast<std::size_t>(piece.idPos)), column.z});
}

// For a folded piece this is wherever the shelf's highlight object stands at the moment, shown or
// not. For a hanging piece it is worked out from the rails' data, so the highlight need not have
// been placed yet.
Vec3 PlaceOf(const C_ClothesMover& piece) {
    return Hangs(piece) ? HangingPlace(piece) : piece.c_target->mh_target->transform.Position();
}

// The rails refuse a drop by having their box switched off, so the box itself is asked. Rails with
// no box at all count as shut.
bool TakesDrops(const C_ClothesTarget& rails) {
    const auto* shape = rails.gameObject().GetComponent<engine::BoxCollider>();
    return shape && shape->enabled();
}

// ---- small scenes ----

// One bench slot per piece, so any piece can be put away next; a rolling rack with two places
// on each of two rails; a shelf for the folded pieces (rows 2 and up).
std::string CupboardScene(const std::vector<int>& rows) {
    std::string pieces, slots, refs, slotRefs;
    // The index ties things together by name: piece i is the root object P<i> and slot i is
    // Level/S<i>. The tests look the pieces up under those names.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string n = std::to_string(i);
        // The same split as Hangs, made here because no piece exists yet. It decides which of the
        // two targets a piece is given, and the other one stays unset.
        bool hangs = rows[i] <= 1;
        refs += std::string(i ? ", " : "") + "\"P" + n + "\"";
        slotRefs += std::string(i ? ", " : "") + "\"Level/S" + n + "\"";
        // Slots stand 0.4 apart from x = -1.5, so the eighth is at 1.3. Each entry begins with a
        // comma because it follows the Rest child in the list.
        slots += R"(, {"name": "S)" + n + R"(", "position": [)" + std::to_string(-1.5 + 0.4 * static_cast<double>(i)) +
                 ", -0.5, -0.5]}";
        // nameTarget has to match the name of the object that carries the box, Rails or Shelf, and
        // idPos carries the row number through unchanged.
        pieces += R"(, {"name": "P)" + n + R"(", "position": [2.4, -0.5, -0.5], "collider": {"size": [0.5, 0.5, 0.2]},
   "components": [{"type": "C_ClothesMover", "fields": {"c_cupboardMananger": "Level", )" +
                  (hangs ? R"("c_clothesTarget": "Level/Rack/Rails", "ms_targetSpriteRenderer": "Level/Rack/Rails/Ghost", "nameTarget": "Rails",)"
                         : R"("c_target": "Level/Shelf", "ms_targetSpriteRenderer": "Level/Shelf/Ghost", "nameTarget": "Shelf",)") +
                  R"( "mh_parent": "Level/Rest", "mh_ray": "./Ray", "ms_targetSprite": "sprites/effects/cloud_1.svg",
     "ac_startX": {"keys": [[0, 0], [1, 1]]}, "scaleStart": 0.6, "idPos": )" + std::to_string(rows[i]) +
                  R"(}}], "children": [{"name": "Ray"}]})";
    }
    // The boxes of Rails and Shelf are centred one unit in front of their objects, so their front
    // face is at z = 0.5 - 1 - 0.1 = -0.6. Placed pieces stand at z = 0.4, so a ray from the front
    // meets the target before any piece already there. Away sits beside the rack and not under it,
    // so what is moved there stays behind when the rack returns.
    return R"(
  {"name": "Level", "components": [{"type": "C_CupboardMananger", "fields": {
     "c_clotherMover": [)" + refs + R"(], "c_clothesTarget": "Level/Rack/Rails", "mh_point": [)" + slotRefs + R"(],
     "mh_target": "Level/Rack", "ac_muveTarget": {"keys": [[0, -3], [1, -0.6]]}}}],
   "children": [
    {"name": "Rack", "position": [-3, 0.35, 0.5], "children": [
      {"name": "Rails", "collider": {"center": [0, 0, -1], "size": [1, 0.9, 0.2]},
       "components": [{"type": "C_ClothesTarget", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
         "mh_parent": "Level/Away", "mh_used": [null, null],
         "pos": [[-0.25, 0.2, -0.1], [0.25, 0.2, -0.1]], "posTargetY": [0.2, -0.2]}}],
       "children": [{"name": "Ghost", "active": false, "components": [{"type": "SpriteRenderer"}]}]}]},
    {"name": "Away"},
    {"name": "Shelf", "position": [1, 0.4, 0.5], "collider": {"center": [0, 0, -1], "size": [0.8, 0.6, 0.2]},
     "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
       "pos": [[-0.2, 0.1, -0.1], [0.2, 0.1, -0.1], [-0.2, -0.1, -0.1], [0.2, -0.1, -0.1]]}}],
     "children": [{"name": "Ghost", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "Rest", "position": [2.4, -0.5, -0.5]})" +
           slots + "]}" + pieces;
}

// Builds a small scene, starts its manager directly without the game flow, and keeps pointers to
// the parts the tests look at. Those pointers belong to the scene inside rig_ and are good only as
// long as this object lives.
class SmallCupboard {
public:
    explicit SmallCupboard(const std::vector<int>& rows) : rig_(CupboardScene(rows)) {
        m = rig_.Get<C_CupboardMananger>("Level");
        rails = rig_.Get<C_ClothesTarget>("Level/Rack/Rails");
        rack = rig_.h->Find("Level/Rack");
        for (std::size_t i = 0; i < rows.size(); ++i) pieces.push_back(rig_.Get<C_ClothesMover>("P" + std::to_string(i)));
        // On return the pieces are still sliding in and the rack is still rolling, so a test has
        // to wait before it drags anything.
        m->StartGame();
    }

    // Waits for the row and the rack together. False means the limit ran out first, so the result
    // needs checking.
    bool WaitStill() { return rig_.h->StepUntil([&] { return RowStill(*m) && !Rolling(*m); }, 5); }
    // Leaves the rack out on purpose: this is how a test gets hold of an armed piece while the
    // rack is still on its way.
    bool WaitRowStill() { return rig_.h->StepUntil([&] { return RowStill(*m); }, 5); }
    void Drop(C_ClothesMover& piece, Vec3 at) { rig_.Drag(&piece.gameObject(), at); }
    // Drags piece i to its place and waits for it to land; whether the rack set off then.
    bool PutAway(std::size_t i, bool& landed) {
        // Taken before the drop, because a landing is recognised by the count being exactly one
        // lower.
        int before = m->_count;
        Drop(*pieces.at(i), PlaceOf(*pieces.at(i)));
        landed = rig_.h->StepUntil([&] { return m->_count == before - 1; }, 2);
        // Asked at the very step of the landing, while a trip it started is still on its way out.
        // If the piece did not land, this says nothing about it, so callers check landed as well.
        return m->IsRunning("IEDiactivTarget");
    }
    GameObject* Find(const std::string& path) const { return rig_.h->Find(path); }
    testing_support::Harness& h() { return *rig_.h; }

    C_CupboardMananger* m = nullptr;
    C_ClothesTarget* rails = nullptr;
    GameObject* rack = nullptr;
    std::vector<C_ClothesMover*> pieces;

private:
    placing_rig::Rig rig_;
};

// This and kRackOut are the two ends of the ac_muveTarget curve written in CupboardScene, and they
// have to change together with it.
constexpr float kRackIn = -0.6f;
constexpr float kRackOut = -3.0f;

// The pieces are put away in array order; the rack sets off only after the 2nd and the 4th
// hanging piece.
TEST(CupboardTrips, RackRollsAfterTwoAndFour) {
    // One order of play and the landings after which the rack has to leave.
    struct Case {
        const char* name;
        std::vector<int> rows;
        std::vector<std::size_t> tripsAfter;  // indexes of the pieces whose landing starts a trip
    };
    // In the second case the hanging pieces are numbers 1, 3, 5 and 6, so the second and fourth of
    // them are 3 and 6. The third case hangs eight pieces, to show that trips stop after two and
    // do not go on with every pair.
    const Case cases[] = {
        {"six hanging pieces", {0, 1, 0, 1, 0, 1}, {1, 3}},
        {"folded pieces in between never count", {2, 0, 3, 1, 2, 0, 1, 3}, {3, 6}},
        {"no trip after the sixth or the eighth", {0, 0, 1, 1, 0, 0, 1, 1}, {1, 3}},
        {"folded pieces only", {2, 3, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallCupboard s(c.rows);
        ASSERT_TRUE(s.WaitStill()) << "the start never settled";
        EXPECT_NEAR(s.rack->transform.localPosition.x, kRackIn, 1e-4f) << "the rack rolls in at the start";
        std::vector<std::size_t> trips;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // Each place is computed from where the rack stands, so the previous trip must be over
            // before the next drag.
            ASSERT_TRUE(s.WaitStill());
            bool landed = false;
            if (s.PutAway(i, landed)) trips.push_back(i);
            ASSERT_TRUE(landed) << "piece " << i << " never landed";
        }
        EXPECT_EQ(trips, c.tripsAfter);
        EXPECT_EQ(s.m->_count, 0);
        int hanging = static_cast<int>(std::count_if(c.rows.begin(), c.rows.end(), [](int r) { return r <= 1; }));
        // Counts the hanging pieces only, over the whole game, and is not reset by a trip.
        EXPECT_EQ(s.m->_countTargetAll, hanging);
    }
}

TEST(CupboardTrips, RackComesBackEmpty) {
    // Two pieces for the trip, one to hang on the returned rack, and a folded one that stays on
    // the bench so that the count stops at 1 and the level does not end under the checks.
    SmallCupboard s({0, 1, 1, 2});
    ASSERT_TRUE(s.WaitStill());
    bool landed = false;
    EXPECT_FALSE(s.PutAway(0, landed));
    ASSERT_TRUE(landed);
    ASSERT_TRUE(s.WaitStill());
    ASSERT_TRUE(s.PutAway(1, landed));
    ASSERT_TRUE(landed);
    EXPECT_EQ(s.rails->_indexPos + s.rails->_indexY + s.rails->_indexObj, 0) << "the trip starts from a cleared highlight";
    std::vector<Vec3> onRack;
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(s.pieces[i]->gameObject().Parent(), s.rack) << "piece " << i << " rides out with the rack";
        // Kept while the piece is still a child of the rack, because the trip moves it to another
        // parent and this offset is then lost.
        onRack.push_back(s.pieces[i]->transform().localPosition);
    }
    ASSERT_TRUE(s.WaitStill()) << "the trip never ended";
    EXPECT_NEAR(s.rack->transform.localPosition.x, kRackIn, 1e-4f);
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.pieces[i]->gameObject().Parent(), s.Find("Level/Away")) << "came back with the rack";
        Vec3 at = s.pieces[i]->transform().Position();
        // The piece must stay at the far end of the trip: with column offsets of -0.25 and 0.25
        // that is x = -3.25 and -2.75. If it had come back with the rack it would be at about
        // -0.85 or -0.35.
        EXPECT_NEAR(at.x, kRackOut + onRack[i].x, 1e-3f) << "not left where the rack had carried it";
        EXPECT_TRUE(s.pieces[i]->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    }

    C_ClothesMover& third = *s.pieces[2];  // row 1
    // The drag is done by hand in steps here, so that the highlight can be looked at between the
    // press and the release.
    s.h().Press(third.transform().Position());
    s.h().Step();
    // Local to the rails, the same space as pos and posTargetY. For this piece that means x =
    // -0.25 and y = -0.2; the y of 0.2 written in the column must not be used.
    Vec3 ghost = s.rails->mh_target->transform.localPosition;
    EXPECT_NEAR(ghost.x, s.rails->pos[0].x, 1e-5f) << "the highlight does not start from the first place again";
    EXPECT_NEAR(ghost.y, s.rails->posTargetY[1], 1e-5f);
    // Aims at the middle of the rails and not at the highlight. The piece must still land at the
    // first column, which shows that the place comes from the rails and not from the finger.
    s.h().MoveTo(s.rails->transform().Position());
    s.h().Step();
    s.h().Release();
    ASSERT_TRUE(s.h().StepUntil([&] { return s.m->_count == 1; }, 2));
    EXPECT_EQ(third.gameObject().Parent(), s.rack);
    EXPECT_NEAR(third.transform().localPosition.x, s.rails->pos[0].x, 1e-3f);
    // The new piece takes the first entry again, in place of the one that was carried away.
    EXPECT_EQ(s.rails->mh_used[0], &third.gameObject());
}

// A piece let go over the rack while it rolls would land beside its rail (the rack moves on
// under the flight) or, on the way out, take the place of one of the two it carries away.
TEST(CupboardTrips, TheRackTakesNoPieceWhileItRollsButTheShelvesDo) {
    SmallCupboard s({0, 1, 0, 2});
    // Worked out anew at each call, because the rails travel with the rack.
    auto over = [&] { return s.rails->transform().Position(); };
    // A failed ASSERT in here leaves just this lambda, and the test goes on after it.
    auto refused = [&](C_ClothesMover& piece, int count) {
        // Guards the check itself: with the rack already at rest, the drop would be an ordinary
        // one and prove nothing.
        EXPECT_TRUE(Rolling(*s.m)) << "the rack stopped before the drop";
        s.Drop(piece, over());
        EXPECT_TRUE(piece.IsRunning("IEReturn")) << piece.name() << " was taken";
        // The piece is armed again once it is home. Only then are its parent and its place on the
        // bench worth comparing.
        ASSERT_TRUE(s.h().StepUntil([&] { return piece._activ; }, 2));
        EXPECT_EQ(piece.gameObject().Parent(), s.Find("Level/Rest"));
        EXPECT_NEAR(piece.transform().Position().x, piece._usedPos->transform.Position().x, 1e-3f);
        EXPECT_EQ(s.m->_count, count);
    };

    // Waiting for the rack as well would miss the moment: the row has to settle while the rack is
    // still rolling in.
    ASSERT_TRUE(s.WaitRowStill());
    ASSERT_FALSE(TakesDrops(*s.rails));
    refused(*s.pieces[0], 4);  // while it rolls in at the start
    ASSERT_TRUE(s.WaitStill());
    EXPECT_TRUE(TakesDrops(*s.rails));
    bool landed = false;
    s.PutAway(0, landed);
    ASSERT_TRUE(landed && s.WaitStill());
    ASSERT_TRUE(s.PutAway(1, landed));
    ASSERT_TRUE(landed && s.WaitRowStill());
    refused(*s.pieces[2], 2);  // on its way out
    s.Drop(*s.pieces[3], PlaceOf(*s.pieces[3]));
    EXPECT_TRUE(s.h().StepUntil([&] { return s.m->_count == 1; }, 2)) << "the shelves refused a folded piece";

    ASSERT_TRUE(s.WaitStill());
    // The two entries still name the pieces that were carried away, so the piece refused in the
    // middle of the trip did not take either place.
    EXPECT_EQ(s.rails->mh_used, (std::vector<GameObject*>{&s.pieces[0]->gameObject(), &s.pieces[1]->gameObject()}));
    EXPECT_EQ(s.pieces[0]->gameObject().Parent(), s.Find("Level/Away"));
    EXPECT_TRUE(TakesDrops(*s.rails)) << "the rails stay shut after the trip";
    // The returned value is ignored, since this is the third hanging piece and just its landing
    // matters here.
    s.PutAway(2, landed);
    EXPECT_TRUE(landed);
    EXPECT_EQ(s.pieces[2]->gameObject().Parent(), s.rack);
}

// A cupboard authored wrongly reports what and where. Missing slots or pieces stop the level;
// a missing part of the rack costs only its trips.
TEST(CupboardScene, BadDataIsReportedByName) {
    // The fields are pasted as they are into the cupboard's component. The last member says
    // whether the level must still start in spite of the error.
    struct Case {
        const char* name;
        const char* fields;
        const char* error;
        bool plays;
    };
    // The cases that name a piece or a slot twice do so to get the counts right, leaving the null
    // entry as the only thing wrong. The last three each leave out one of the three things a trip
    // needs: the moving part, the highlight and the curve.
    const Case cases[] = {
        {"no slots", R"("c_clotherMover": ["A"], "mh_point": [])", "mh_point has no slots", false},
        {"fewer pieces than slots", R"("c_clotherMover": ["A"], "mh_point": ["S", "S"])",
         "c_clotherMover has 1 entries, fewer than the 2 slots", false},
        {"an unset slot", R"("c_clotherMover": ["A", "A"], "mh_point": ["S", null])", "mh_point needs 2 slots", false},
        {"an unset piece", R"("c_clotherMover": ["A", null], "mh_point": ["S"])",
         "c_clotherMover has an entry that is not set", false},
        {"no moving part",
         R"("c_clotherMover": ["A"], "mh_point": ["S"], "c_clothesTarget": "T", "ac_muveTarget": {"keys": [[0, 0]]})",
         "mh_target (the moving part) is not set", true},
        {"no cupboard highlight", R"("c_clotherMover": ["A"], "mh_point": ["S"], "mh_target": "R", "ac_muveTarget": {"keys": [[0, 0]]})",
         "c_clothesTarget is not set", true},
        {"no curve", R"("c_clotherMover": ["A"], "mh_point": ["S"], "mh_target": "R", "c_clothesTarget": "T")",
         "ac_muveTarget has no keys", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so that a message logged by an earlier one cannot satisfy
        // the check.
        testing_support::Harness h;
        h.LoadText(std::string(R"({"objects": [{"name": "S"}, {"name": "R"},
            {"name": "T", "components": [{"type": "C_ClothesTarget", "fields": {"mh_target": "T", "mh_used": [null, null],
              "pos": [[0, 0, 0]], "posTargetY": [0]}}]},
            {"name": "A", "components": [{"type": "C_ClothesMover", "fields": {"mh_parent": "R"}}]},
            {"name": "Cupboard", "components": [{"type": "C_CupboardMananger", "fields": {)") + c.fields + "}}]}]}");
        auto* m = h.Find("Cupboard")->GetComponent<C_CupboardMananger>();
        m->StartGame();
        EXPECT_TRUE(h.log.ContainsPart(std::string("C_CupboardMananger on Cupboard: ") + c.error)) << c.error;
        // The cases that play have one piece and one slot, so 1 shows a started level and 0 one
        // that stopped before dealing any piece out.
        EXPECT_EQ(m->_count, c.plays ? 1 : 0);
        EXPECT_EQ(m->l_usedProduct.size(), c.plays ? 1u : 0u);
        if (!c.plays) continue;
        // Called directly, standing in for two hanging pieces, which is the number that sends the
        // rack away.
        m->NextTarget();
        m->NextTarget();  // a trip with what there is
        h.StepSeconds(2.5);
        // With a part missing, the trip has to come to an end by itself. One that stayed running
        // would hold up whatever waits for the rack to rest.
        EXPECT_FALSE(Rolling(*m));
    }
}

// ---- the shipped level ----

constexpr float kHalfPiece = 0.23f;  // the pieces are drawn 240 user units wide, at scale 1
constexpr float kPieceDepth = 0.1f;  // half the depth of a piece's shape

// Plays the shipped level through the whole game. SetUp finds the objects the tests share, and its
// assertions keep a test body from running on null pointers. The level itself stays off until a
// test enters it.
class CupboardLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Find("Levels/cupboard");
        m_ = rig_.Manager<C_CupboardMananger>("Levels/cupboard");
        ASSERT_TRUE(m_ && m_->c_clothesTarget && m_->mh_target);
        tile_ = rig_.Get<C_Level>("House/View/Bedroom/Cupboard");
        ASSERT_TRUE(tile_);
    }

    // A failed ASSERT returns from this helper only, so the calling test carries on with its next
    // line.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::cupboard));
        ASSERT_TRUE(level_->ActiveInHierarchy());
    }
    bool Still() const { return RowStill(*m_) && !Rolling(*m_); }

    // Picks the piece up on the bench and lets go over where its highlight shows.
    void PutAway(const C_ClothesMover& piece, Vec3 to) {
        // The press goes to where the piece is now, so the piece must have stopped sliding before
        // this is called.
        Vec3 from = piece.transform().Position();
        rig_.Press(from);
        rig_.DragTo(from, to);
        rig_.Release(to);
    }
    // Puts away the first waiting piece that `want` takes; whether it landed.
    template <class Want>
    bool PutAwayOne(Want want) {
        // Both have to rest: a sliding piece cannot be picked up, and PlaceOf is right only for a
        // rack that stands still.
        if (!rig_.StepUntil([&] { return Still(); }, 5)) return false;
        for (C_ClothesMover* p : m_->l_usedProduct) {
            if (!want(*p)) continue;
            int before = m_->_count;
            PutAway(*p, PlaceOf(*p));
            // Leaves from inside the loop because the landing changes l_usedProduct, and the loop
            // could not go on over it.
            return rig_.StepUntil([&] { return m_->_count == before - 1; }, 3);
        }
        // No waiting piece was wanted. Callers use this to fall back: they ask for a hanging piece
        // first and take any piece if the row holds none, which also brings new ones in from the
        // pool.
        return false;
    }
    // Both ends are read from the level's own curve, so the tests follow if the rack's travel is
    // changed in the scene.
    float RackIn() const { return m_->ac_muveTarget.Evaluate(1); }
    float RackOut() const { return m_->ac_muveTarget.Evaluate(0); }
    // Looks at the left edge alone, which is the side the rack leaves by.
    bool OffScreen(Vec3 world) const { return engine::Camera::Main()->WorldToScreenPoint(world).x < 0; }

    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(7).DecodedAudio()};
    C_GameMananger* gm_ = nullptr;
    GameObject* level_ = nullptr;
    C_CupboardMananger* m_ = nullptr;
    C_Level* tile_ = nullptr;
};

TEST_F(CupboardLevel, SceneHasEveryReferenceAndEveryPieceFindsItsPlace) {
    EXPECT_EQ(gm_->c_cupboardMananger, m_);
    EXPECT_EQ(gm_->mh_cupboardLevel, level_);
    ASSERT_EQ(m_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::cupboard);
    ASSERT_FALSE(m_->mh_point.empty());
    EXPECT_GE(m_->c_clotherMover.size(), m_->mh_point.size()) << "fewer pieces than slots";
    // Every piece, waiting in any slot at its resting size, is whole on the screen.
    std::vector<testing_support::Shown> inSlots;
    for (const C_ClothesMover* piece : m_->c_clotherMover) {
        const auto* box = piece->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        // Half the box at the size the piece has on the bench. A box 0.5 wide at scale 0.6 would
        // give 0.15.
        engine::Vec2 half{box->size.x * piece->scaleStart / 2, box->size.y * piece->scaleStart / 2};
        // Each piece is tried in each slot, since a slot is refilled with whatever piece comes
        // next.
        for (const GameObject* slot : m_->mh_point) {
            ASSERT_TRUE(slot);
            inSlots.push_back({piece->name() + " in " + slot->Path(), testing_support::Around(slot->transform.Position(), half)});
        }
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return inSlots; });

    const C_ClothesTarget& rails = *m_->c_clothesTarget;
    ASSERT_TRUE(rails.mh_target && rails.ms_spriteRenderer && rails.mh_parent);
    EXPECT_EQ(rails.mh_used.size(), 2u);
    EXPECT_GE(rails.pos.size(), static_cast<std::size_t>(C_CupboardMananger::kExchangeEvery))
        << "two pieces hung before a trip would share a place";
    // Climbs from the carried-away pieces' parent up to the root. The rack anywhere on that path
    // would move them along with it.
    for (const GameObject* o = rails.mh_parent; o; o = o->Parent())
        EXPECT_NE(o, m_->mh_target) << "the pieces carried away would come back with the rack";

    // Switched on by hand, with no game started, so that the rays below have a level to hit. It is
    // switched off again at the end.
    level_->SetActive(true);
    // No roll has run, so the rack is put at its resting end by hand. The places and the rays
    // would otherwise be checked out of sight.
    m_->mh_target->transform.localPosition.x = RackIn();
    std::set<std::string> names;
    int hanging = 0;
    // How many folded pieces share each shelf target, to be compared below with the number of
    // places it has.
    std::map<const C_Target*, std::size_t> folded;
    for (C_ClothesMover* p : m_->c_clotherMover) {
        ASSERT_TRUE(p);
        SCOPED_TRACE(p->gameObject().Path());
        EXPECT_TRUE(names.insert(p->name()).second) << "two pieces share a name";
        EXPECT_EQ(p->c_cupboardMananger, m_);
        EXPECT_TRUE(p->mh_parent && p->mh_ray && p->ms_targetSpriteRenderer);
        EXPECT_TRUE(p->ms_targetSprite != nullptr) << "the highlight would show no picture";
        EXPECT_TRUE(p->gameObject().GetComponent<engine::BoxCollider>()) << "a piece needs a shape to be pressed";
        std::vector<Vec3> places;
        if (Hangs(*p)) {
            ++hanging;
            ASSERT_EQ(p->c_clothesTarget, &rails);
            EXPECT_EQ(p->ms_targetSpriteRenderer, rails.ms_spriteRenderer);
            // Has to stop the test here, because the row is used as an index just below.
            ASSERT_LT(static_cast<std::size_t>(p->idPos), rails.posTargetY.size()) << "no rail for its row";
            for (const Vec3& column : rails.pos)
                places.push_back(rails.mh_target->Parent()->transform.TransformPoint(
                    {column.x, rails.posTargetY[static_cast<std::size_t>(p->idPos)], column.z}));
        } else {
            ASSERT_TRUE(p->c_target) << "a folded piece needs the shelves' highlight";
            EXPECT_EQ(p->c_clothesTarget, nullptr);
            EXPECT_EQ(p->ms_targetSpriteRenderer, p->c_target->ms_spriteRenderer);
            ++folded[p->c_target];
            for (const Vec3& place : p->c_target->pos)
                places.push_back(p->c_target->mh_target->Parent()->transform.TransformPoint(place));
        }
        // Let go over any of its places, the piece's probe must meet its target first; a
        // hanging piece must then ride with the rack.
        for (const Vec3& place : places) {
            // The ray goes through the place itself, at the depth from which nothing of the level
            // should be in between.
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast({place.x, place.y, kDragDepth}, {0, 0, 1}, hit, 10)) << "nothing under a place";
            EXPECT_EQ(hit.name(), p->nameTarget) << "hit " << hit.object->Path();
            if (Hangs(*p)) {
                EXPECT_EQ(hit.object->Parent(), m_->mh_target);
            }
            // Compares the target's front with the front of a piece already hung or laid there.
            // With the small scene's numbers that is -0.6 against 0.4 - 0.1 = 0.3, so the target
            // is met first.
            EXPECT_LT(hit.point.z, place.z - kPieceDepth) << "a piece already placed there would take the drop";
        }
    }
    EXPECT_GE(hanging, 2 * C_CupboardMananger::kExchangeEvery) << "the rack would not make both its trips";
    for (const auto& [target, count] : folded) EXPECT_GE(target->pos.size(), count) << "two folded pieces share a place";
    // What the rack carries away goes out of sight.
    for (const Vec3& column : rails.pos)
        EXPECT_TRUE(OffScreen({RackOut() + column.x + kHalfPiece, 0, 0})) << "a carried-away piece stays on screen";
    level_->SetActive(false);
}

TEST_F(CupboardLevel, PlayedTheLastPieceWins) {
    // Uses the game's own entry instead of Enter, so the test can look in while the rack is still
    // on its opening roll.
    C_GameMananger::f_ChoiseLevel(E_Level::cupboard);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->ActiveInHierarchy(); }, 10));
    EXPECT_TRUE(Rolling(*m_)) << "the rack does not roll in at the start";
    EXPECT_LT(m_->mh_target->transform.localPosition.x, RackIn() - 1) << "the rack does not come from out of sight";
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching(); }, 30));
    const int total = static_cast<int>(m_->c_clotherMover.size());
    EXPECT_EQ(m_->_count, total);
    EXPECT_EQ(m_->l_usedProduct.size(), m_->mh_point.size()) << "every slot is used";
    std::vector<int> tripsAfterHanging;
    int hung = 0;
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 5)) << "the row or the rack never came to rest";
        EXPECT_NEAR(m_->mh_target->transform.localPosition.x, RackIn(), 1e-4f);
        // A copy, since the landing changes the list itself and the order before it is needed for
        // the comparison below.
        std::vector<C_ClothesMover*> before = m_->l_usedProduct;
        std::size_t pool = m_->l_allProduct.size();
        // Takes a different position each time: with four in the row it goes 0, 1, 2, 3, 0 and so
        // on. Gaps are thus made at both ends and in the middle. The row must not be empty here,
        // which holds while pieces are left to place.
        C_ClothesMover* p = before.at(static_cast<std::size_t>(placed) % before.size());
        Vec3 place = PlaceOf(*p);
        // A trip starting at the landing moves the rack on at once: compare on the rack.
        engine::Transform& frame = Hangs(*p) ? m_->mh_target->transform : level_->transform;
        // Taken before the drop, in the rack's own space for a hanging piece. If the rack has
        // already moved 0.1 by the time of the check, world positions would differ by that much
        // and these do not.
        Vec3 expected = frame.InverseTransformPoint(place);
        PutAway(*p, place);
        EXPECT_FALSE(p->_activ) << p->name() << " was refused";
        ASSERT_TRUE(rig_.StepUntil([&] { return m_->_count == total - placed - 1; }, 3))
            << p->name() << " never landed";
        Vec3 landed = frame.InverseTransformPoint(p->transform().Position());
        EXPECT_NEAR(landed.x, expected.x, 1e-3f) << p->name();
        EXPECT_NEAR(landed.y, expected.y, 1e-3f) << p->name();
        if (Hangs(*p)) {
            ++hung;
            EXPECT_EQ(p->gameObject().Parent(), m_->mh_target) << p->name() << " does not hang on the rack";
            // Asked right at the landing, so the number recorded is that of the piece that sent
            // the rack away.
            if (m_->IsRunning("IEDiactivTarget")) tripsAfterHanging.push_back(hung);
        } else {
            EXPECT_FALSE(m_->IsRunning("IEDiactivTarget")) << "a folded piece sent the rack away";
            EXPECT_EQ(p->gameObject().Parent(), p->mh_parent) << "a folded piece keeps its parent";
        }
        // The level is won at this point, and there is no refilled row left to compare.
        if (m_->_count == 0) break;
        std::vector<C_ClothesMover*> others = before;
        others.erase(std::find(others.begin(), others.end(), p));
        const std::vector<C_ClothesMover*>& row = m_->l_usedProduct;
        // One piece leaves and one comes from the pool, if the pool had any. This must stop the
        // test on failure, because the comparison below reads as many entries from the row as
        // others has.
        ASSERT_EQ(row.size(), others.size() + (pool > 0 ? 1 : 0));
        // Only the first others.size() entries are compared, so the newcomer has to be at the end.
        // From A B C D with B taken and E next, the row must read A C D E.
        EXPECT_TRUE(std::equal(others.begin(), others.end(), row.begin())) << "the row lost its order";
    }
    EXPECT_EQ(tripsAfterHanging, (std::vector<int>{2, 4}));
    // The win routine starts with the last landing, but the game's count goes up only when the
    // celebration is over. Both sides of that order are checked.
    EXPECT_TRUE(m_->IsRunning("IEWin"));
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20))
        << "the celebration never handed the win on";
    EXPECT_EQ(gm_->_idRoom, 3);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);
    EXPECT_EQ(gm_->_idLevel, 13);
    EXPECT_EQ(gm_->e_level, E_Level::hause);
    int onRack = 0, away = 0;
    for (const C_ClothesMover* p : m_->c_clotherMover) {
        if (!Hangs(*p)) continue;
        if (p->gameObject().Parent() == m_->mh_target) ++onRack;
        if (p->gameObject().Parent() == m_->c_clothesTarget->mh_parent) {
            ++away;
            EXPECT_TRUE(OffScreen(p->transform().Position() + Vec3{kHalfPiece, 0, 0})) << p->name() << " is still in sight";
        }
    }
    // Two trips take two pieces each, so with six hung, two would be left on the rack and four be
    // away.
    EXPECT_EQ(onRack, hung - 2 * C_CupboardMananger::kExchangeEvery);
    EXPECT_EQ(away, 2 * C_CupboardMananger::kExchangeEvery);
}

TEST_F(CupboardLevel, EnteringAgainRestoresAll) {
    Enter();
    auto hanging = [](const C_ClothesMover& p) { return Hangs(p); };
    auto any = [](const C_ClothesMover&) { return true; };
    while (m_->_countTargetAll < 2) ASSERT_TRUE(PutAwayOne(hanging) || PutAwayOne(any));
    // The second hanging piece has just landed, so the level is left in the middle of a trip, with
    // the rails shut and the rack on its way.
    ASSERT_TRUE(Rolling(*m_));
    gm_->Return();
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->ActiveInHierarchy(); }, 10));
    // The rails being shut proves that the trip was cut short. Had it ended, they would be open,
    // and entering again would have nothing to restore.
    EXPECT_FALSE(TakesDrops(*m_->c_clothesTarget)) << "left before the trip ended: the test shows nothing";
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching(); }, 30));
    Enter();

    const std::size_t slots = m_->mh_point.size();
    EXPECT_EQ(m_->_count, static_cast<int>(m_->c_clotherMover.size()));
    EXPECT_EQ(m_->_countTarget + m_->_countTargetAll, 0);
    ASSERT_EQ(m_->l_usedProduct.size(), slots);
    EXPECT_EQ(m_->l_point, m_->mh_point);
    EXPECT_EQ(m_->l_allProduct.size(), m_->c_clotherMover.size() - slots);
    // The row and the pool together have as many entries as there are pieces, so a set of that
    // same size means that each piece is in exactly one of them, once.
    std::set<C_ClothesMover*> all(m_->l_usedProduct.begin(), m_->l_usedProduct.end());
    all.insert(m_->l_allProduct.begin(), m_->l_allProduct.end());
    EXPECT_EQ(all.size(), m_->c_clotherMover.size()) << "a piece is missing from the row and the pool";
    const C_ClothesTarget& rails = *m_->c_clothesTarget;
    EXPECT_EQ(rails._indexPos + rails._indexY + rails._indexObj, 0);
    EXPECT_FALSE(rails.mh_target->ActiveSelf());
    for (C_ClothesMover* p : m_->c_clotherMover) {
        SCOPED_TRACE(p->name());
        // This covers pieces that were hung on the rack in the first round: they have to be taken
        // off it and put back under their rest parent.
        EXPECT_EQ(p->transform().Parent(), &p->mh_parent->transform) << "not back at its rest place";
        EXPECT_FLOAT_EQ(p->transform().localScale.x, p->scaleStart);
        if (p->c_target) {
            EXPECT_EQ(p->c_target->_indexPos, 0);
        }
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 5));
    EXPECT_NEAR(m_->mh_target->transform.localPosition.x, RackIn(), 1e-4f);
    // Entering again must open the rails that the interrupted trip left shut, or no hanging piece
    // could be placed any more.
    EXPECT_TRUE(TakesDrops(rails)) << "the rails stayed shut";
    while (m_->_countTargetAll < 1) ASSERT_TRUE(PutAwayOne(hanging) || PutAwayOne(any));
    EXPECT_NE(std::find_if(m_->c_clotherMover.begin(), m_->c_clotherMover.end(),
                           [&](C_ClothesMover* p) { return p->gameObject().Parent() == m_->mh_target; }),
              m_->c_clotherMover.end())
        << "nothing hangs on the rack again";
}

// Cut down to two hanging pieces, the last placement is also the second hanging one.
TEST_F(CupboardLevel, TheLastPieceCanStartTheWinAndATripTogether) {
    std::vector<C_ClothesMover*> two;
    for (C_ClothesMover* p : m_->c_clotherMover)
        if (Hangs(*p) && two.size() < 2) two.push_back(p);
    ASSERT_EQ(two.size(), 2u);
    // The lists are cut before Enter, because the start deals the pieces and slots out from them.
    // Both go down to two, which keeps the rule that there are at least as many pieces as slots.
    m_->c_clotherMover = two;
    m_->mh_point.resize(2);
    Enter();
    auto any = [](const C_ClothesMover&) { return true; };
    ASSERT_TRUE(PutAwayOne(any));
    ASSERT_TRUE(PutAwayOne(any));
    EXPECT_TRUE(m_->IsRunning("IEWin"));
    // Both routines have to run side by side: the trip must not hold back the win, nor the win
    // cancel the trip. The win then still has to reach the game.
    EXPECT_TRUE(m_->IsRunning("IEDiactivTarget"));
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
    EXPECT_EQ(gm_->_idLevel, 13);
}

TEST_F(CupboardLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // Here the shared strategy picks the moves, not this test, so the level must be winnable with
    // what a player can do. The limit turns a stuck game into a failure that tells how many pieces
    // were left.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::cupboard, 3000))
        << "the strategy never finished; " << m_->_count << " pieces left";
    EXPECT_EQ(m_->_count, 0);
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

}  // namespace
