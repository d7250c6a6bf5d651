// The drag-and-place movers on a small fixture scene, driven through the pointer path: the
// pick-up, drag and release guards, every member's acceptance test and what it reports, the
// flight back over nothing, and the members' own sounds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/placing/C_BedObjMuver.h"
#include "levels/placing/C_BookMover.h"
#include "levels/placing/C_ClothesMover.h"
#include "levels/placing/C_DVDMover.h"
#include "levels/placing/C_PicturesMover.h"
#include "levels/placing/C_ProductMove.h"
#include "levels/placing/C_ShelfObjMuver.h"
#include "levels/placing/C_ShoesMover.h"
#include "levels/placing/C_TableObjMover.h"
#include "levels/placing/C_ToyMover.h"
#include "levels/placing/C_TrashMover.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using placing_rig::Reports;
using placing_rig::Rig;

// Logged on an accepted drop and not on a refused one, so a test can tell the two apart before any
// flight has ended.
const char* const kAdsLine = "ShowInterstialInGame...........";
// kDropPoint lies over the drop object and on the first entry of the target's pos; no collider of
// the fixture lies at kNowhere.
const Vec3 kDropPoint{0.8f, 0.5f, 0};
const Vec3 kNowhere{-1.2f, 0.7f, 0};

const char* const kRise = R"({"keys": [[0, 0], [1, 1]]})";
const char* const kZero = R"({"keys": [[0, 0], [1, 0]]})";
// The curves that several members share: x and y stay at 0, z stays at -0.1, and the scale falls
// from 1 to 0.5.
const std::string kUsed = std::string(R"("ac_usedX": )") + kZero + R"(, "ac_usedY": )" + kZero +
                          R"(, "ac_usedZ": {"keys": [[0, -0.1], [1, -0.1]]}, "ac_usedScale": {"keys": [[0, 1], [1, 0.5]]})";

// The places, the highlight, the arrow's mark, the bin's glow, the open frame and a drop
// object named `dropName` (with `dropTag`) at the drop point.
std::string LevelObjects(const std::string& dropName, const std::string& dropTag) {
    // The distances here carry the tests. The drop object stands at z 1 while the target's first
    // pos has z 0.5, so a landing at 0.5 shows which of them was used. NextSlot is only 0.06 from
    // the drop point in x and y, and Other has a collider but no name or tag that a member
    // accepts. The text ends in a comma, so a mover object must follow.
    return R"(
  {"name": "Level", "children": [
    {"name": "Start", "position": [-0.8, -0.4, -1]},
    {"name": "Slot", "position": [-0.4, -0.6, -1]},
    {"name": "NextSlot", "position": [0.86, 0.44, -1]},
    {"name": "Shadow"},
    {"name": "Box", "position": [0.8, 0.8, 0]},
    {"name": "BinGlow"},
    {"name": "Frame", "position": [0, 0.5, 0]},
    {"name": "Target", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
       "pos": [[0.8, 0.5, 0.5], [0.6, 0.5, 0.5]]}}],
     "children": [{"name": "Ghost", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "Holder", "position": [0.8, 0.5, 1], "children": [
      {"name": ")" + dropName + R"(", "tag": ")" + dropTag + R"(", "collider": {"size": [0.4, 0.4, 0.2]}}]},
    {"name": "Other", "position": [0.2, -0.6, 1], "collider": {"size": [0.3, 0.3, 0.2]}}]},)";
}

// The collider lets the pointer hit the mover, and the Ray child is what mh_ray refers to as
// ./Ray. The object ends without a comma, so it closes the list begun by LevelObjects.
std::string MoverObject(const std::string& name, const std::string& type, const std::string& fields) {
    return R"(
  {"name": ")" + name + R"(", "position": [0, 0, -1], "collider": {"size": [0.3, 0.3, 0.2]},
   "components": [{"type": "SpriteRenderer"}, {"type": ")" + type + R"(", "fields": {)" + fields + R"(}}],
   "children": [{"name": "Ray"}]})";
}

// The manager's field name is built from the argument, so bookMananger gives c_bookMananger; the
// value is the same Manager object for each member. There is no comma at the end, so callers begin
// their additions with one.
std::string SlotFields(const std::string& manager) {
    return R"("c_)" + manager + R"(": "Manager", "c_target": "Level/Target", "mh_parent": "Level/Start", "ac_startX": )" + kRise;
}

// One member: its object, how its level starts it, and what it reports when placed.
struct Member {
    // label is the key used by MemberNamed and the drop cases, name is the scene object's name and
    // type its component; label and name differ, as in clothes and Shirt.
    std::string label;
    std::string name;
    std::string type;
    std::string fields;
    // A function, because the members start differently: some take a start object, some are then
    // given a slot, and the bed item needs ActivGame as well.
    std::function<void(Rig&)> start;
    std::string report;
    int pressSound = 6;
};

template <class T>
T* MoverOf(Rig& r, const std::string& name) {
    return r.Get<T>(name);
}

std::vector<Member> Members() {
    const std::string ray = R"(, "mh_ray": "./Ray")";
    const std::string sprites = R"(["sprites/effects/cloud_1.svg", "sprites/effects/cloud_2.svg", "sprites/effects/cloud_3.svg"])";
    return {
        {"product", "Milk", "C_ProductMove", SlotFields("fridgeMananger") + R"(, "mh_shadow": "Level/Shadow")",
         [](Rig& r) {
             // The slot members take two calls in this order: StartGame, then the slot to move to.
             // MemberRig then waits until the move has ended with _activ set.
             auto* mover = MoverOf<C_ProductMove>(r, "Milk");
             mover->StartGame();
             mover->AcrivDishes(r.h->Find("Level/Slot"));
         },
         "NextProduct:Milk", 11},
        {"book", "Book", "C_BookMover",
         SlotFields("bookMananger") + ray + R"(, "ms_spriteRenderer": "Book", "ms_sprite": )" + sprites,
         [](Rig& r) {
             auto* mover = MoverOf<C_BookMover>(r, "Book");
             mover->StartGame();
             mover->ActivBook(r.h->Find("Level/Slot"));
         },
         "NextBook:Book"},
        {"clothes", "Shirt", "C_ClothesMover",
         SlotFields("cupboardMananger") + ray +
             R"(, "ms_targetSpriteRenderer": "Level/Target/Ghost", "ms_targetSprite": "sprites/effects/cloud_1.svg",
                 "scaleStart": 0.6, "nameTarget": "Hanger", "idPos": 0)",
         [](Rig& r) {
             // nameTarget decides the drop here, so Shirt is accepted on Hanger and not on an
             // object called Shirt. Placing it yields two reports, the product and then the next
             // target.
             auto* mover = MoverOf<C_ClothesMover>(r, "Shirt");
             mover->StartGame();
             mover->AcrivDishes(r.h->Find("Level/Slot"));
         },
         "NextProduct:Shirt,NextTarget"},
        {"shelf", "Vase", "C_ShelfObjMuver",
         SlotFields("shelfMananger") +
             R"(, "ms_targetSpriteRenderer": "Level/Target/Ghost", "ms_targetSprite": "sprites/effects/cloud_1.svg",
                 "nameTarget": "ShelfPlace")",
         [](Rig& r) {
             auto* mover = MoverOf<C_ShelfObjMuver>(r, "Vase");
             mover->StartGame();
             mover->AcrivDishes(r.h->Find("Level/Slot"));
         },
         "NextProduct:Vase"},
        {"shoes", "Shoe", "C_ShoesMover",
         R"("c_shoesMananger": "Manager", "c_target": "Level/Target", "ac_scaleStart": )" + std::string(kRise) + ray,
         [](Rig& r) { MoverOf<C_ShoesMover>(r, "Shoe")->StartGame(r.h->Find("Level/Start")); }, "AddCount"},
        {"toy", "Bear", "C_ToyMover",
         R"("c_sofaMananger": "Manager", "mh_startParent": "Level/Start", "mh_targetParent": "Level/Box",
            "ac_startScale": )" + std::string(kRise) + R"(, "ac_returnX": )" + kZero + R"(, "ac_returnY": )" + kZero +
             ", " + kUsed + ray + R"(, "nameTarget": "ToyBox")",
         [](Rig& r) { MoverOf<C_ToyMover>(r, "Bear")->StartGame(); }, "AddCount"},
        {"dvd", "DVD", "C_DVDMover",
         R"("c_tvMananger": "Manager", "c_target": "Level/Target", "ms_spriteRenderer": "DVD", "ms_Sprite": )" + sprites +
             R"(, "ac_scaleStart": )" + kRise + R"(, "ac_returnX": )" + kZero + R"(, "ac_returnY": )" + kZero + ray +
             R"(, "nameTarget": "DVDPlace")",
         [](Rig& r) { MoverOf<C_DVDMover>(r, "DVD")->StartGame(r.h->Find("Level/Start"), 0); }, "Count"},
        {"table", "Lamp", "C_TableObjMover",
         R"("c_tableCabinetMananger": "Manager", "c_target": "Level/Target", "ms_targetSpriteRenderer": "Level/Target/Ghost",
            "ms_sprite": "sprites/effects/cloud_2.svg", "ac_scaleStart": )" + std::string(kRise) + ray + R"(, "targetName": "Desk")",
         [](Rig& r) { MoverOf<C_TableObjMover>(r, "Lamp")->StartGame(r.h->Find("Level/Start")); }, "AddCount"},
        {"trash", "Peel", "C_TrashMover",
         R"("c_trashMananger": "Manager", "mh_trashcan": "Level/BinGlow", "ac_startScale": )" + std::string(kRise) +
             R"(, "ac_returnX": )" + kZero + R"(, "ac_returnY": )" + kZero + ", " + kUsed + ray,
         [](Rig& r) { MoverOf<C_TrashMover>(r, "Peel")->StartGame(r.h->Find("Level/Start")); }, "AddCount"},
        {"bed", "Sock", "C_BedObjMuver",
         R"("c_bedMananger": "Manager", "c_target": "Level/Target", "mh_trashcan": "Level/Box", "mh_parent": "Level/Start",
            "ac_startScale": )" + std::string(kRise) + R"(, "ac_returnX": )" + kZero + R"(, "ac_returnY": )" + kZero + ", " +
             kUsed + ray + R"(, "nameTarget": "Basket", "_id": 2)",
         [](Rig& r) {
             // The _id of 2 in the fields comes back in the report as AddCount(2).
             auto* mover = MoverOf<C_BedObjMuver>(r, "Sock");
             mover->StartGame();
             mover->ActivGame();
         },
         "AddCount(2)"},
        {"pictures", "Picture", "C_PicturesMover",
         R"("c_picturesMananger": "Manager", "c_target": "Level/Target", "mh_target": "Level/Frame")" + ray,
         [](Rig& r) { MoverOf<C_PicturesMover>(r, "Picture")->StartGame(r.h->Find("Level/Start")); }, "AddCount"},
    };
}

const Member& MemberNamed(const std::string& label) {
    // The table is built once, on first use, and lives until the program ends, so the returned
    // reference stays valid and MemberRig can keep it. An unknown label fails the test but still
    // returns a member, since a reference must refer to something.
    static const std::vector<Member> members = Members();
    for (const Member& m : members)
        if (m.label == label) return m;
    ADD_FAILURE() << "no member " << label;
    return members.front();
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    // The comma goes in only once s has text: no parts give an empty string, two give
    // NextProduct:Shirt,NextTarget.
    for (const auto& p : parts) s += (s.empty() ? "" : ",") + p;
    return s;
}

// A rig holding one member, started and armed.
struct MemberRig {
    const Member& member;
    Rig rig;
    PlacingMover* mover = nullptr;

    MemberRig(const Member& m, const std::string& dropName, const std::string& dropTag = "Untagged")
        : member(m), rig(LevelObjects(dropName, dropTag) + MoverObject(m.name, m.type, m.fields)) {
        mover = rig.Get<PlacingMover>(m.name);
        m.start(rig);
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(rig.h->StepUntil([this] { return mover->_activ; }, 2.0)) << m.label << " never armed";
    }
    void DropAt(Vec3 p) { rig.Drag(&mover->gameObject(), p); }
    Vec3 At() const { return mover->transform().Position(); }
};

// -- acceptance: every member's own test of what it was dropped on ---------------------------

struct DropCase {
    std::string member;
    std::string dropName;
    std::string dropTag;
    bool accepted;
};

class MemberDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(MemberDrop, Places) {
    const DropCase& c = GetParam();
    MemberRig m(MemberNamed(c.member), c.dropName, c.dropTag);
    m.DropAt(kDropPoint);
    EXPECT_FALSE(m.mover->_activ) << "a drop disarms at once";
    // At this moment the flight has only begun, so acceptance is read from the log line; the
    // reports come after the landing.
    EXPECT_EQ(m.rig.h->Logged(kAdsLine), c.accepted);
    m.rig.h->StepSeconds(1.5);
    if (c.accepted) {
        EXPECT_EQ(Joined(Reports()), m.member.report);
        EXPECT_FALSE(m.mover->_activ) << "a placed mover stays disarmed";
        // Sound 16 belongs to the flight back. The refused branch does not count it, because the
        // toy plays 14 instead when it is dropped on a wrong object.
        EXPECT_EQ(m.rig.Plays(16), 0);
    } else {
        EXPECT_TRUE(Reports().empty());
        EXPECT_TRUE(m.mover->_activ) << "a refused mover is armed again";
    }
    // The first sound is the same for both outcomes: the press sound, 11 for the product and 6 for
    // the others.
    EXPECT_EQ(m.rig.Sounds().front(), m.member.pressSound);
}

// Each member has one accepted and one refused row, both with an object really under the drop.
// Where a target name is set in the fields, the refused row uses the mover's own name, so matching
// the wrong name would show. The rubbish goes by tag: Anything tagged Trashcan is taken, an
// untagged object named Trashcan is not.
INSTANTIATE_TEST_SUITE_P(Members, MemberDrop,
                         ::testing::Values(DropCase{"product", "Milk", "Untagged", true},
                                           DropCase{"product", "Cheese", "Untagged", false},
                                           DropCase{"book", "Book", "Untagged", true},
                                           DropCase{"book", "Shelf", "Untagged", false},
                                           DropCase{"clothes", "Hanger", "Untagged", true},
                                           DropCase{"clothes", "Shirt", "Untagged", false},
                                           DropCase{"shelf", "ShelfPlace", "Untagged", true},
                                           DropCase{"shelf", "Vase", "Untagged", false},
                                           DropCase{"shoes", "Shoe", "Untagged", true},
                                           DropCase{"shoes", "Mat", "Untagged", false},
                                           DropCase{"toy", "ToyBox", "Untagged", true},
                                           DropCase{"toy", "Bear", "Untagged", false},
                                           DropCase{"dvd", "DVDPlace", "Untagged", true},
                                           DropCase{"dvd", "DVD", "Untagged", false},
                                           DropCase{"table", "Desk", "Untagged", true},
                                           DropCase{"table", "Lamp", "Untagged", false},
                                           DropCase{"trash", "Anything", "Trashcan", true},
                                           DropCase{"trash", "Trashcan", "Untagged", false},
                                           DropCase{"bed", "Basket", "Untagged", true},
                                           DropCase{"bed", "Sock", "Untagged", false},
                                           DropCase{"pictures", "Picture", "Untagged", true},
                                           DropCase{"pictures", "Frame", "Untagged", false}),
                         [](const auto& test) {
                             // Gives names such as trash_refuses_Trashcan. gtest wants them unique
                             // and made of letters, digits and underscores.
                             return test.param.member + "_" + (test.param.accepted ? "accepts_" : "refuses_") +
                                    test.param.dropName;
                         });

// -- the scheme's guards and the flight back, on the fridge product -------------------------

TEST(PlacingMoverScheme, PointerDoesNothingWhileDisarmed) {
    // The object at the drop point is one the product would accept, so a release wrongly taken as
    // a drop would show up in Reports.
    MemberRig m(MemberNamed("product"), "Milk");
    // During a slide to a new slot the product stays armed; during the flight back it is not.
    m.DropAt(kNowhere);
    ASSERT_FALSE(m.mover->_activ);
    std::size_t sounds = m.rig.Sounds().size();
    Vec3 before = m.At();
    // Pressed at its present point in the flight, so the pointer really is on the product and only
    // the missing arming can stop it.
    m.rig.h->Press(before);
    m.rig.h->Step();
    m.rig.h->MoveTo(kDropPoint);
    m.rig.h->Step();
    m.rig.h->Release();
    m.rig.h->Step();
    EXPECT_EQ(m.rig.Sounds().size(), sounds) << "no take sound while returning";
    // The flight runs from x -1.2 back to the slot at -0.4, so an undragged product stays below
    // 0.8 - 0.5 = 0.3, while a dragged one would be near 0.8.
    EXPECT_LT(m.At().x, kDropPoint.x - 0.5f) << "the drag did not move it";
    m.rig.h->StepSeconds(1);
    EXPECT_TRUE(Reports().empty()) << "the release was not taken as a drop";
    EXPECT_FALSE(m.rig.h->Logged(kAdsLine));
}

TEST(PlacingMoverScheme, PointerDoesNothingDuringTheAppearance) {
    // MemberRig is no use here, as its constructor waits until the mover is armed and the
    // appearance would be over.
    Rig rig(LevelObjects("Milk", "Untagged") + MoverObject("Shoe", "C_ShoesMover",
            MemberNamed("shoes").fields));
    auto* shoe = rig.Get<C_ShoesMover>("Shoe");
    shoe->StartGame(rig.h->Find("Level/Start"));
    rig.h->StepSeconds(0.6);  // half grown: its shape can be hit already
    ASSERT_FALSE(shoe->_activ);
    rig.Drag(&shoe->gameObject(), kDropPoint);
    EXPECT_TRUE(rig.Sounds().empty());
    EXPECT_NEAR(shoe->transform().Position().x, -0.8f, 1e-4f);
}

TEST(PlacingMoverScheme, NothingBelowFliesBack) {
    MemberRig m(MemberNamed("product"), "Milk");
    auto* product = static_cast<C_ProductMove*>(m.mover);
    Vec3 slot = m.rig.WorldOf("Level/Slot");
    Vec3 rest = m.At();
    EXPECT_NEAR(rest.y, slot.y, 1e-4f) << "the fridge slide moves y only";
    m.rig.h->Press(rest);
    m.rig.h->Step();
    m.rig.h->MoveTo(kNowhere);
    m.rig.h->Step();
    EXPECT_NEAR(m.At().z, -2, 1e-4f) << "held at the drag depth";
    EXPECT_NEAR(m.At().x, kNowhere.x, 1e-3f);
    m.rig.h->Release();
    m.rig.h->Step();
    EXPECT_EQ(m.rig.Plays(16), 1);
    double released = engine::Time::Now();
    ASSERT_TRUE(m.rig.h->StepUntil([&] { return product->_activ; }, 1.0));
    EXPECT_NEAR(engine::Time::Now() - released, 0.5, 0.05);
    Vec3 back = m.At();
    EXPECT_NEAR(back.x, slot.x, 1e-3f);
    EXPECT_NEAR(back.y, slot.y, 1e-3f);
    EXPECT_NEAR(back.z, product->_zStart, 1e-4f);
    EXPECT_NEAR(product->transform().localScale.x, 0.7f, 1e-4f);
    EXPECT_EQ(m.rig.Plays(16), 1);
}

TEST(PlacingMoverScheme, ProductLandsOnItsHighlight) {
    MemberRig m(MemberNamed("product"), "Milk");
    m.DropAt(kDropPoint);
    m.rig.h->StepSeconds(0.5);
    Vec3 at = m.At();
    EXPECT_NEAR(at.x, 0.8f, 1e-3f);
    EXPECT_NEAR(at.y, 0.5f, 1e-3f);
    EXPECT_NEAR(at.z, 0.5f, 1e-4f) << "the flight takes the place's depth";
    EXPECT_TRUE(m.rig.h->Find("Level/Shadow")->ActiveSelf());
    EXPECT_EQ(m.rig.Plays(12), 1);
    EXPECT_EQ(m.rig.Plays(7), 1) << "one sparkle";
}

// The row moves on while the player holds a mover over its place: its slide to the new slot
// (next to the place) is still under way when it is dropped, and must not pull it off.
struct SlideCase {
    std::string member;
    std::string place;  // the name its drop test accepts
    std::function<void(PlacingMover&, GameObject*)> handOut;
    // Without this gtest would print a failing parameter as raw bytes; it finds the friend through
    // the argument's type.
    friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.member; }
};

class MoverDroppedDuringItsSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(MoverDroppedDuringItsSlide, LandsOnItsPlace) {
    MemberRig m(MemberNamed(GetParam().member), GetParam().place);
    m.rig.h->Press(m.At());
    m.rig.h->Step();
    m.rig.h->MoveTo(kDropPoint);
    m.rig.h->Step();
    // The new slot has to be handed out between the drag and the release: the slide then starts
    // with the finger down and is still running when the drop is accepted.
    GetParam().handOut(*m.mover, m.rig.h->Find("Level/NextSlot"));
    m.rig.h->Release();
    m.rig.h->Step();
    ASSERT_TRUE(m.mover->IsRunning("IEUsed")) << "the drop was refused";
    m.rig.h->StepSeconds(1.5);
    Vec3 at = m.At();
    // A slide that won over the landing would end at NextSlot, x 0.86 and y 0.44, far outside this
    // tolerance.
    EXPECT_NEAR(at.x, 0.8f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 0.5f, 1e-4f);
}

// Hides the four classes' handover methods behind one signature. The static_cast does no check, so
// each SlideCase must pair its member with a method of that member's class.
template <class T>
std::function<void(PlacingMover&, GameObject*)> HandOutBy(void (T::*handOut)(GameObject*)) {
    return [handOut](PlacingMover& mover, GameObject* slot) { (static_cast<T&>(mover).*handOut)(slot); };
}

INSTANTIATE_TEST_SUITE_P(SlotMembers, MoverDroppedDuringItsSlide,
                         ::testing::Values(SlideCase{"product", "Milk", HandOutBy(&C_ProductMove::AcrivDishes)},
                                           SlideCase{"book", "Book", HandOutBy(&C_BookMover::ActivBook)},
                                           SlideCase{"clothes", "Hanger", HandOutBy(&C_ClothesMover::AcrivDishes)},
                                           SlideCase{"shelf", "ShelfPlace", HandOutBy(&C_ShelfObjMuver::AcrivDishes)}),
                         [](const auto& test) { return test.param.member; });

// -- the members' own sounds -----------------------------------------------------------------

TEST(PlacingMoverSounds, RefusedToySounds) {
    {
        // Other has a collider but is not the ToyBox, which gives sound 14; the empty spot in the
        // second block gives 16. Each block has its own rig, so the lists of sounds start empty.
        MemberRig m(MemberNamed("toy"), "ToyBox");
        m.DropAt(m.rig.WorldOf("Level/Other"));
        m.rig.h->StepSeconds(1);
        EXPECT_EQ(m.rig.Sounds(), (std::vector<int>{6, 14}));
        EXPECT_TRUE(m.mover->_activ);
        EXPECT_NEAR(m.mover->transform().localPosition.x, 0, 1e-5f);
    }
    {
        MemberRig m(MemberNamed("toy"), "ToyBox");
        m.DropAt(kNowhere);
        m.rig.h->StepSeconds(1);
        EXPECT_EQ(m.rig.Sounds(), (std::vector<int>{6, 16}));
    }
}

TEST(PlacingMoverSounds, ShoePlaysItsDropSoundOnEveryRelease) {
    MemberRig m(MemberNamed("shoes"), "Shoe");
    m.DropAt(kNowhere);
    m.rig.h->StepSeconds(1);
    EXPECT_EQ(m.rig.Sounds(), (std::vector<int>{6, 15, 16}));
    // The same shoe again, which works because the refused one was armed anew. The second drop
    // adds 6, 15 and then 7 for the landing, where the first ended in 16.
    m.DropAt(kDropPoint);
    m.rig.h->StepSeconds(1);
    EXPECT_EQ(m.rig.Sounds(), (std::vector<int>{6, 15, 16, 6, 15, 7}));
    EXPECT_EQ(Joined(Reports()), "AddCount");
}

TEST(PlacingMoverSounds, RubbishSoundsOnceAtTheHalfWayStep) {
    MemberRig m(MemberNamed("trash"), "Bin", "Trashcan");
    EXPECT_FALSE(m.rig.h->Find("Level/BinGlow")->ActiveSelf());
    m.rig.h->Press(m.At());
    m.rig.h->Step();
    EXPECT_TRUE(m.rig.h->Find("Level/BinGlow")->ActiveSelf()) << "the bin glows while the rubbish is held";
    m.rig.h->MoveTo(kDropPoint);
    m.rig.h->Step();
    m.rig.h->Release();
    m.rig.h->Step();  // the flight's first step: 0.02 x 1.2
    // The step passes 0.5 on the flight's 21st step (21 x 0.024 = 0.504).
    m.rig.h->Step(19);
    // 20 steps so far, the one after the release and 19 more: 20 x 0.024 = 0.48, just short of
    // 0.5.
    EXPECT_EQ(m.rig.Plays(17), 0);
    m.rig.h->Step();
    EXPECT_EQ(m.rig.Plays(17), 1);
    EXPECT_TRUE(Reports().empty()) << "well before the end of the flight";
    m.rig.h->StepSeconds(1);
    EXPECT_EQ(m.rig.Plays(17), 1);
    EXPECT_EQ(Joined(Reports()), "AddCount");
    EXPECT_FALSE(m.rig.h->Find("Level/BinGlow")->ActiveSelf());
    // The tag is what made the drop accepted; the name Bin only serves to recognise the new
    // parent.
    EXPECT_EQ(m.mover->gameObject().Parent()->name, "Bin") << "it went into the bin";
}

TEST(PlacingMoverSounds, ToyPointsTheArrowAtTheBoxWhileHeld) {
    MemberRig m(MemberNamed("toy"), "ToyBox");
    GameObject* box = m.rig.h->Find("Level/Box");
    m.rig.h->Press(m.At());
    m.rig.h->Step();
    auto* arrows = m.rig.Get<C_Arrows>("Effects/Arrows");
    // The arrow is pointed at something by making it that object's child, so its parent tells
    // where it points, and the release must take it away again.
    EXPECT_EQ(arrows->mh_arrow[0]->Parent(), box);
    m.rig.h->Release();
    m.rig.h->Step();
    EXPECT_NE(arrows->mh_arrow[0]->Parent(), box);
}

TEST(PlacingMoverScheme, BedItemWithoutHighlightPointsTheArrowInstead) {
    std::string fields = MemberNamed("bed").fields;
    // The text must match the table exactly, including the comma and space: find would otherwise
    // return npos and replace would throw out_of_range. Taking the comma out as well keeps the
    // JSON valid.
    fields.replace(fields.find(R"("c_target": "Level/Target", )"), std::string(R"("c_target": "Level/Target", )").size(), "");
    Rig rig(LevelObjects("Basket", "Untagged") + MoverObject("Sock", "C_BedObjMuver", fields));
    auto* sock = rig.Get<C_BedObjMuver>("Sock");
    sock->StartGame();
    sock->ActivGame();
    ASSERT_TRUE(rig.h->StepUntil([&] { return sock->_activ; }, 2));
    rig.h->Press(sock->transform().Position());
    rig.h->Step();
    EXPECT_EQ(rig.Get<C_Arrows>("Effects/Arrows")->mh_arrow[0]->Parent(), rig.h->Find("Level/Box"));
    rig.h->MoveTo(kDropPoint);
    rig.h->Step();
    rig.h->Release();
    rig.h->StepSeconds(1.5);
    EXPECT_EQ(Joined(Reports()), "AddCount(2)");
    // For this member the target is optional, unlike the shoe's manager in the last test, so its
    // absence must not be logged.
    EXPECT_FALSE(rig.h->log.ContainsPart("is not set"));
}

TEST(PlacingMoverScheme, PictureDropsWithoutHighlight) {
    MemberRig m(MemberNamed("pictures"), "Picture");
    m.rig.h->Find("Level/Frame")->transform.localPosition.x = 0.5f;
    m.rig.h->Press(m.At());
    m.rig.h->Step();
    EXPECT_FALSE(m.rig.h->Find("Level/Target/Ghost")->ActiveSelf());
    m.rig.h->MoveTo(kDropPoint);
    m.rig.h->Step();
    m.rig.h->Release();
    m.rig.h->StepSeconds(1);
    EXPECT_EQ(Joined(Reports()), "AddCount");
    // Read in the parent's space, so the expected x of 0 and z of -0.1 hold wherever the parent
    // stands.
    Vec3 local = m.mover->transform().localPosition;
    EXPECT_NEAR(local.x, 0, 1e-4f);
    EXPECT_NEAR(local.z, -0.1f, 1e-4f);
}

TEST(PlacingMoverScheme, MissingManagerIsReportedByNameWithoutACrash) {
    std::string fields = MemberNamed("shoes").fields;
    // The shoe then has everything but its manager, so it can still be armed, dragged and dropped
    // on an accepted place.
    fields.replace(fields.find(R"("c_shoesMananger": "Manager", )"), std::string(R"("c_shoesMananger": "Manager", )").size(), "");
    Rig rig(LevelObjects("Shoe", "Untagged") + MoverObject("Shoe", "C_ShoesMover", fields));
    auto* shoe = rig.Get<C_ShoesMover>("Shoe");
    shoe->StartGame(rig.h->Find("Level/Start"));
    ASSERT_TRUE(rig.h->StepUntil([&] { return shoe->_activ; }, 2));
    rig.Drag(&shoe->gameObject(), kDropPoint);
    rig.h->StepSeconds(1);
    // The path shows the shoe under Level/Start, although MoverObject puts it at the top of the
    // scene: starting it moved it there.
    EXPECT_TRUE(rig.h->Logged("C_ShoesMover on Level/Start/Shoe: c_shoesMananger is not set"));
}

}  // namespace
