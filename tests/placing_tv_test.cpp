// The TV level. The shipped scene inside the game scene: what the manager, the DVDs and the
// play button rely on, a play-through by pointer in which the last DVD only arms the button
// and its press plays the film before the win, presses that must do nothing, and a second
// entry that starts afresh. Small fixture scenes: the start place that rests a DVD on its
// picture 1, the deal of the shelf, and bad data reported by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_DVDButton.h"
#include "levels/placing/C_TVMananger.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_Arrows.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

const char* const kFilmClip = "Saund/Room/TV/Saund";
const char* const kPlayClick = "Saund/Meny/ButtonPlay";

// An arrow counts as over an object when it is a direct child of it; whether the arrow is active
// is not looked at. With no C_Arrows instance the answer is false, and empty slots in the list are
// passed over.
bool ArrowOver(const GameObject* object) {
    if (!C_Arrows::mc_this) return false;
    for (const GameObject* arrow : C_Arrows::mc_this->mh_arrow)
        if (arrow && arrow->Parent() == object) return true;
    return false;
}

engine::SpriteRef SpriteOf(const C_DVDMover& dvd) { return dvd.ms_spriteRenderer->sprite; }

// Google Test builds a new fixture for each test, so deals, counts and wins do not carry over.
// SetUp only finds the objects; a test that wants to play must call Enter itself.
class TVLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointers below without checking them again.
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_TVMananger>("Levels/tv");
        ASSERT_TRUE(level_ && level_->c_dvdButton);
        button_ = level_->c_dvdButton;
        music_ = rig_.Get<engine::AudioSource>("Sound/Background");
        ASSERT_TRUE(music_);
    }

    // Into the level and on until every DVD has grown in and the music has settled.
    void Enter() {
        // ASSERT leaves only this helper, not the test that called it. After a failed entry the
        // test body carries on and reports further failures, so read the first one.
        ASSERT_TRUE(rig_.Enter(E_Level::tv));
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed() && music_->Volume() >= 1; }, 5));
    }
    // Holds only while no DVD has been shelved, because a shelved DVD has _activ false. An empty
    // list would also pass, which is why the scene test insists that there is at least one DVD.
    bool AllArmed() const {
        return std::all_of(level_->c_DVDMover.begin(), level_->c_DVDMover.end(), [](auto* d) { return d->_activ; });
    }
    // A DVD and its target are matched by name, not by index. The first match wins, so target
    // names must be unique. Callers dereference the result at once; the scene test is what shows
    // that it is not null for the shipped data.
    GameObject* TargetOf(const C_DVDMover& dvd) const {
        for (GameObject* t : level_->mh_target)
            if (t->name == dvd.nameTarget) return t;
        return nullptr;
    }
    // Meant to be called straight after Enter, with every DVD still on its start place. Bringing
    // the count to 0 also arms the button, so this leaves the level waiting for the press.
    void ShelveAll() {
        for (const C_DVDMover* dvd : level_->c_DVDMover) rig_.Carry(*dvd, TargetOf(*dvd)->transform.Position());
        ASSERT_EQ(level_->_count, 0);
    }
    void PressButton() { rig_.Tap(button_->transform().Position()); }
    // The play log keeps clips that have ended, so finding the film there is not enough: its voice
    // must still be sounding. Use Plays to ask how often a clip was started.
    bool FilmSounding() const {
        for (const auto& p : rig_.audio().plays)
            if (p.clip.find(kFilmClip) != std::string::npos && rig_.audio().sounding.at(p.voice)) return true;
        return false;
    }
    // Light 0 is on while the armed button waits for its press, light 1 while the film runs.
    bool Light(std::size_t i) const { return button_->mh_light[i]->ActiveSelf(); }
    // The full resting state of the button, as it must be from the start of the level until the
    // last DVD is shelved. It is one combined answer, so a failure does not tell which part was
    // wrong.
    bool Idle() const {
        return !button_->_activ && !Light(0) && !Light(1) && !button_->mh_particle->ActiveSelf() &&
               button_->ms_spriteRenderer->sprite == button_->ms_sprite[0] && !ArrowOver(button_->mh_arrowParent) &&
               !button_->IsRunning("IEDoneGame");
    }

    testing_support::LevelRig rig_{testing_support::LevelSetup().Clip(kFilmClip, 30).Clip(kPlayClick, 0.2)};
    // These pointers are borrowed from the scene, not owned. Tests go on using them after Leave
    // and a second Enter, so they rely on the level's objects staying alive between entries.
    C_GameMananger* gm_ = nullptr;
    C_TVMananger* level_ = nullptr;
    C_DVDButton* button_ = nullptr;
    engine::AudioSource* music_ = nullptr;
};

// Checks data only and never enters the level. Sizes and pointers that later lines index or
// dereference are asserted first, so a broken scene stops here instead of crashing.
TEST_F(TVLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_TVMananger, level_);
    EXPECT_EQ(gm_->mh_tvLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::tv);
    ASSERT_FALSE(level_->c_DVDMover.empty());
    EXPECT_GE(level_->mh_pointStart.size(), level_->c_DVDMover.size());
    // The special start place must be one of the dealt places, and listed once; otherwise no DVD,
    // or more than one, could be dealt to it.
    EXPECT_EQ(std::count(level_->mh_pointStart.begin(), level_->mh_pointStart.end(), level_->mh_pointStart_0), 1);
    ASSERT_EQ(level_->mh_dvdUsed.size(), 2u);
    // Standing DVDs and targets share the same shelf places, one each. The 2 is the mh_dvdUsed
    // size asserted just above.
    EXPECT_GE(level_->mh_pointTarget.size(), level_->mh_target.size() + 2);
    EXPECT_EQ(level_->mh_target.size(), level_->c_DVDMover.size());
    std::set<std::string> targetNames;
    for (const GameObject* t : level_->mh_target) {
        EXPECT_TRUE(targetNames.insert(t->name).second) << "two targets named " << t->name;
        // A target is not made a child of its shelf place; it takes over the place's local x and
        // y. Those numbers mean the same spot only if both have the same parent.
        EXPECT_EQ(t->Parent(), level_->mh_pointTarget[0]->Parent()) << "targets are placed in the shelf places' frame";
        const auto* box = t->GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(box && box->enabled()) << t->name;
    }
    // Enter is not called here, so the level is switched on by hand before its boxes are measured
    // and probed.
    level_->gameObject().SetActive(true);
    std::vector<testing_support::Shown> dealt;
    for (const C_DVDMover* dvd : level_->c_DVDMover) {
        SCOPED_TRACE(dvd->name());
        // The DVD knows the manager only as a TVReport, so the pointer is converted to that base
        // before the two are compared.
        EXPECT_EQ(dvd->c_tvMananger, static_cast<TVReport*>(level_));
        EXPECT_TRUE(dvd->mh_ray);
        // Pictures 0 and 1 are the resting ones, chosen by _id; 1 is also shown while the DVD is
        // held, and 2 once it is shelved.
        ASSERT_EQ(dvd->ms_Sprite.size(), 3u);
        for (const engine::SpriteRef& s : dvd->ms_Sprite) EXPECT_TRUE(s) << "a picture is missing";
        ASSERT_TRUE(dvd->c_target && dvd->c_target->mh_target && dvd->c_target->ms_spriteRenderer);
        const auto* box = dvd->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        GameObject* target = TargetOf(*dvd);
        ASSERT_TRUE(target) << "no target bears the name the DVD asks for";
        EXPECT_EQ(dvd->c_target->mh_target->Parent(), target) << "the ghost must show at the DVD's own place";
        // At every start place it can be dealt, the DVD must be whole on every screen.
        for (const GameObject* start : level_->mh_pointStart)
            dealt.push_back({dvd->name() + " at " + start->name, testing_support::BoxAt(start->transform, *box)});
        // Held over its target (at its resting depth), its probe meets that target first.
        Vec3 over = target->transform.Position();
        // x and y come from the target but z from the DVD, so the ray starts where a carried DVD
        // would be and runs along +z. A neighbour's box reaching in front of the target would be
        // hit first and fail the check.
        over.z = dvd->transform().Position().z;
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(over, {0, 0, 1}, hit, 10));
        EXPECT_EQ(hit.object, target) << "hit " << hit.object->Path();
    }
    EXPECT_EQ(button_->c_tvMananger, level_);
    // The fade checks in the other tests listen to this source, so the button must turn down this
    // very one.
    EXPECT_EQ(button_->mh_BGSaund, music_);
    ASSERT_EQ(button_->mh_light.size(), 2u);
    EXPECT_TRUE(button_->mh_light[0] && button_->mh_light[1] && button_->mh_particle && button_->mh_arrowParent);
    ASSERT_EQ(button_->ms_sprite.size(), 2u);
    EXPECT_TRUE(button_->ms_sprite[0] && button_->ms_sprite[1]);
    ASSERT_TRUE(button_->ms_spriteRenderer);
    const auto* buttonBox = button_->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(buttonBox && buttonBox->enabled());
    dealt.push_back({"the play button", testing_support::WorldBounds(*buttonBox)});
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return dealt; });
}

TEST_F(TVLevel, PlayedTheFilmWins) {
    Enter();
    const int dvds = static_cast<int>(level_->c_DVDMover.size());
    EXPECT_EQ(level_->_count, dvds);
    EXPECT_TRUE(Idle());

    // Let go over another DVD's target: back to its start place with its resting picture.
    const C_DVDMover& first = *level_->c_DVDMover[0];
    const GameObject* startPlace = first.gameObject().Parent();
    // The place is a real target, only not the one this DVD names. Being over some target must not
    // be enough to shelve it or to lower the count.
    rig_.Carry(first, TargetOf(*level_->c_DVDMover[1])->transform.Position());
    EXPECT_EQ(level_->_count, dvds);
    EXPECT_TRUE(first._activ);
    EXPECT_EQ(first.gameObject().Parent(), startPlace);
    // The deal decides whether _id is 0 or 1, so the expected picture is read from the DVD instead
    // of being fixed here.
    EXPECT_EQ(SpriteOf(first), first.ms_Sprite[static_cast<std::size_t>(first._id)]);

    int shelved = 0;
    for (const C_DVDMover* dvd : level_->c_DVDMover) {
        SCOPED_TRACE(dvd->name());
        GameObject* target = TargetOf(*dvd);
        rig_.Carry(*dvd, target->transform.Position());
        ++shelved;
        EXPECT_FALSE(dvd->_activ);
        // Shelving moves the DVD under its target in the hierarchy, so a later entry has to bring
        // it back under a start place.
        EXPECT_EQ(dvd->gameObject().Parent(), target);
        EXPECT_NEAR(dvd->transform().Position().x, target->transform.Position().x, 1e-3);
        EXPECT_NEAR(dvd->transform().Position().y, target->transform.Position().y, 1e-3);
        EXPECT_EQ(SpriteOf(*dvd), dvd->ms_Sprite[2]);
        EXPECT_EQ(level_->_count, dvds - shelved);
        // With three DVDs the count would go 2, 1, 0. The button must stay at rest after the first
        // two, while the last one arms it, so that step is left out here.
        if (shelved < dvds) {
            EXPECT_TRUE(Idle());
        }
    }

    // The last DVD lights the button and points the arrow at it; nothing more happens by itself.
    EXPECT_TRUE(button_->_activ);
    EXPECT_TRUE(Light(0));
    EXPECT_FALSE(Light(1));
    EXPECT_TRUE(ArrowOver(button_->mh_arrowParent));
    // From press to celebration takes about 1 + 3 = 4 seconds. Waiting 5 would therefore reveal a
    // film that had started without the press.
    rig_.StepSeconds(5);
    EXPECT_EQ(gm_->e_level, E_Level::tv);
    EXPECT_FALSE(level_->IsRunning("IEDone"));
    EXPECT_FALSE(button_->IsRunning("IEDoneGame"));
    EXPECT_FLOAT_EQ(music_->Volume(), 1);
    EXPECT_EQ(rig_.Plays(kPlayClick), 0);
    EXPECT_FALSE(FilmSounding());

    // Press leaves the finger down, so all that follows up to Release shows that the button acts
    // on the press itself and does not wait for the finger to lift.
    rig_.Press(button_->transform().Position());
    const double pressedAt = engine::Time::Now();
    EXPECT_EQ(rig_.Plays(kPlayClick), 1);
    EXPECT_TRUE(FilmSounding());
    EXPECT_EQ(button_->ms_spriteRenderer->sprite, button_->ms_sprite[1]);
    EXPECT_FALSE(ArrowOver(button_->mh_arrowParent));
    EXPECT_FALSE(Light(0));
    EXPECT_TRUE(Light(1));
    EXPECT_TRUE(button_->mh_particle->ActiveSelf());
    EXPECT_FALSE(button_->_activ);
    // The fade has already begun at the press, so the volume is below 1 before any further
    // stepping.
    EXPECT_LT(music_->Volume(), 1);
    rig_.h().Release();

    // The music falls from 1 to 0.2 in about a second, then the film runs three seconds more.
    ASSERT_TRUE(rig_.StepUntil([&] { return music_->Volume() <= 0.2f + 1e-6f; }, 3));
    const double quietAt = engine::Time::Now();
    EXPECT_NEAR(quietAt - pressedAt, 1.0, 0.06);
    // Stops just short of the three seconds: at 2.9 the celebration must not have begun, and the
    // next wait allows it up to 3.2.
    rig_.StepSeconds(2.9);
    EXPECT_FALSE(level_->IsRunning("IEDone"));
    EXPECT_TRUE(Light(1));
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEDone"); }, 0.3));
    EXPECT_NEAR(engine::Time::Now() - quietAt, 3.0, 0.06);
    EXPECT_FALSE(Light(0));
    EXPECT_FALSE(Light(1));
    // The fade may overshoot 0.2 a little on its last step, so down to 0.18 is accepted. The upper
    // bound shows that the music is not turned up again when the film ends.
    EXPECT_GE(music_->Volume(), 0.2f - 0.02f);
    EXPECT_LE(music_->Volume(), 0.2f + 1e-6f);

    // The celebration runs before the win is reported.
    rig_.StepSeconds(0.5);
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 1);
    EXPECT_EQ(gm_->_idLevel, 4);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
    // The level counter changes before the loading coroutine has finished. The film's sound is
    // checked only after that, when the level has really been left.
    ASSERT_TRUE(rig_.StepUntil([&] { return !gm_->IsRunning("IELoadLevel"); }, 20));
    EXPECT_FALSE(FilmSounding()) << "the film's sound outlived the level";
}

TEST_F(TVLevel, APressOnTheButtonWhileItIsNotArmedDoesNothing) {
    Enter();
    struct Case {
        const char* when;
        int shelve;  // DVDs put away before the press
    };
    // The cases build on each other in one entry: the second shelves all but one DVD and so leaves
    // the count at 1, one short of arming the button.
    for (Case c : {Case{"before any DVD", 0}, Case{"with one DVD left", static_cast<int>(level_->c_DVDMover.size()) - 1}}) {
        SCOPED_TRACE(c.when);
        for (int i = 0; i < c.shelve; ++i) {
            const C_DVDMover& dvd = *level_->c_DVDMover[static_cast<std::size_t>(i)];
            // Each case starts again at index 0, so DVDs put away by an earlier case are skipped.
            if (!dvd._activ) continue;
            rig_.Carry(dvd, TargetOf(dvd)->transform.Position());
        }
        PressButton();
        // One second gives a delayed reaction time to show before the state is checked.
        rig_.StepSeconds(1);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(rig_.Plays(kPlayClick), 0);
        EXPECT_FALSE(FilmSounding());
        EXPECT_FLOAT_EQ(music_->Volume(), 1);
    }

    // Once pressed, the button takes no second press while the film plays.
    const C_DVDMover& last = *level_->c_DVDMover.back();
    rig_.Carry(last, TargetOf(last)->transform.Position());
    ASSERT_TRUE(button_->_activ);
    PressButton();
    // After 0.3 seconds the music is still in its fade of about a second, so the second press
    // falls in the middle of the running sequence. It must start neither the click nor the film
    // again.
    rig_.StepSeconds(0.3);
    PressButton();
    EXPECT_EQ(rig_.Plays(kPlayClick), 1);
    EXPECT_EQ(rig_.Plays(kFilmClip), 1);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 40));
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(TVLevel, OnlyTheCountReachingExactlyZeroArmsTheButton) {
    Enter();
    struct Case {
        int count;
        bool arms;
    };
    // Count lowers first and then compares with zero: 1 becomes 0 and arms, 3 becomes 2 and does
    // not. 0 becomes -1, so passing below zero does not arm either, and the count is not held at
    // 0.
    for (Case c : {Case{3, false}, Case{2, false}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.count);
        // Puts the button back to rest between cases. Without it the button armed by the case of 1
        // would still be armed in the two cases after it.
        button_->StartGame();
        level_->_count = c.count;
        level_->Count();
        EXPECT_EQ(level_->_count, c.count - 1);
        EXPECT_EQ(button_->_activ, c.arms);
        EXPECT_EQ(Light(0), c.arms);
        EXPECT_FALSE(level_->IsRunning("IEDone")) << "a count never wins by itself";
    }
}

TEST_F(TVLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    // Quit while the button waits with its arrow, then again in the middle of the film.
    ShelveAll();
    ASSERT_TRUE(ArrowOver(button_->mh_arrowParent));
    ASSERT_TRUE(rig_.Leave());
    Enter();
    EXPECT_TRUE(Idle()) << "the button came back lit or with its arrow";
    ShelveAll();
    PressButton();
    // Half a second in, the fade is still on its way from 1 to 0.2 and IEDoneGame is running.
    // Leaving now tests that neither carries over into the next entry.
    rig_.StepSeconds(0.5);
    ASSERT_TRUE(rig_.Leave());
    Enter();
    EXPECT_TRUE(Idle());
    // Enter has already waited for a volume of at least 1, so what this adds is that the music
    // does not rise above it.
    EXPECT_FLOAT_EQ(music_->Volume(), 1);

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_DVDMover.size()));
    std::set<const GameObject*> starts;
    for (const C_DVDMover* dvd : level_->c_DVDMover) {
        SCOPED_TRACE(dvd->name());
        const GameObject* parent = dvd->gameObject().Parent();
        EXPECT_EQ(std::count(level_->mh_pointStart.begin(), level_->mh_pointStart.end(), parent), 1);
        starts.insert(parent);
        // Only the DVD dealt to mh_pointStart_0 rests with picture 1; the others rest with picture
        // 0.
        EXPECT_EQ(dvd->_id, parent == level_->mh_pointStart_0 ? 1 : 0);
        EXPECT_EQ(SpriteOf(*dvd), dvd->ms_Sprite[static_cast<std::size_t>(dvd->_id)]);
        EXPECT_NEAR(dvd->transform().localPosition.x, 0, 1e-5);
        EXPECT_NEAR(dvd->transform().localPosition.y, 0, 1e-5);
        EXPECT_NEAR(dvd->transform().localScale.x, 1, 1e-3);
        EXPECT_FALSE(dvd->c_target->mh_target->ActiveSelf());
    }
    EXPECT_EQ(starts.size(), level_->c_DVDMover.size()) << "two DVDs share a start place";
    // The standing DVDs and the targets take distinct shelf places.
    std::map<std::pair<float, float>, int> taken;
    // A standing DVD is a child of its place, so the place's coordinates are used, while a target
    // carries them itself. Both kinds then give keys in the same frame. Exact float keys work
    // because the coordinates are taken over unchanged.
    for (const GameObject* used : level_->mh_dvdUsed) {
        const GameObject* place = used->Parent();
        EXPECT_EQ(std::count(level_->mh_pointTarget.begin(), level_->mh_pointTarget.end(), place), 1);
        EXPECT_NEAR(used->transform.localPosition.x, 0, 1e-6);
        ++taken[{place->transform.localPosition.x, place->transform.localPosition.y}];
    }
    for (const GameObject* t : level_->mh_target) {
        EXPECT_FLOAT_EQ(t->transform.localPosition.z, -0.1f);
        ++taken[{t->transform.localPosition.x, t->transform.localPosition.y}];
    }
    // Two things on one place share a key and make the map smaller than the number of things
    // dealt.
    EXPECT_EQ(taken.size(), level_->mh_dvdUsed.size() + level_->mh_target.size()) << "a shelf place is taken twice";
    for (const auto& [xy, n] : taken) {
        // Distinct coordinates alone would also pass for targets lying anywhere, so each pair is
        // looked up among the real places.
        bool isPlace = std::any_of(level_->mh_pointTarget.begin(), level_->mh_pointTarget.end(), [&](const GameObject* p) {
            return p->transform.localPosition.x == xy.first && p->transform.localPosition.y == xy.second;
        });
        EXPECT_TRUE(isPlace) << "a target off the shelf places";
    }

    // Played again from the fresh start, it wins.
    ShelveAll();
    PressButton();
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 40));
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(TVLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::tv, 2000))
        << "the strategy never finished; " << level_->_count << " DVDs left";
    // The strategy is done once the button has been pressed, while the sequence still runs. The
    // win comes later and needs the wait below.
    EXPECT_TRUE(button_->IsRunning("IEDoneGame"));
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

}  // namespace

namespace {

using placing_rig::Rig;

const std::string kTV = "sprites/levels/tv/";

// The relative paths fix where this object may stand: three levels up from the DVD, past its start
// place and Starts, must be Level. DVD A belongs to the target TA, by path and by nameTarget. Both
// return curves stay at 0, and the scale curve goes from 0 to 1.
std::string DVD(const std::string& name, const std::string& colour) {
    return R"({"name": ")" + name + R"(", "sprite": ")" + kTV + "dvd_" + colour + R"(_flat.svg",
      "collider": {"size": [0.3, 0.25, 0.05]},
      "components": [{"type": "C_DVDMover", "fields": {
        "c_tvMananger": "../../..", "c_target": "../../../Shelf/T)" + name + R"(", "mh_ray": "./Ray",
        "ms_spriteRenderer": ".", "ms_Sprite": [")" + kTV + "dvd_" + colour + R"(_flat.svg", ")" + kTV + "dvd_" + colour +
           R"(.svg", ")" + kTV + "dvd_" + colour + R"(_spine.svg"],
        "ac_scaleStart": {"keys": [[0, 0], [1, 1]]}, "ac_returnX": {"keys": [[0, 0], [1, 0]]},
        "ac_returnY": {"keys": [[0, 0], [1, 0]]}, "nameTarget": "T)" + name + R"("}}],
      "children": [{"name": "Ray"}]})";
}

// The ghost starts hidden, and the z of -0.1 in pos is the depth the shelf test expects of a dealt
// target.
std::string Target(const std::string& name) {
    return R"({"name": ")" + name + R"(", "collider": {"size": [0.3, 0.4, 0.2]},
      "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost", "pos": [[0, 0, -0.1]]}}],
      "children": [{"name": "Ghost", "active": false, "sprite": ")" + kTV + R"(dvd_ghost.svg"}]})";
}

// Two DVDs on two start places (S1 rests a DVD on picture 1), four shelf places for the two
// standing DVDs and the two targets, and the play button with its lights.
std::string TVObjects() {
    // The special start place is S1, the second in the list, so code that took index 0 for it
    // would fail. The four shelf places all differ in x and y, which lets a test tell from a
    // target's position which place it got.
    return R"({"name": "Level", "components": [{"type": "C_TVMananger", "fields": {
        "c_DVDMover": ["./Starts/S0/A", "./Starts/S1/B"], "c_dvdButton": "./Button",
        "mh_pointStart": ["./Starts/S0", "./Starts/S1"], "mh_pointStart_0": "./Starts/S1",
        "mh_pointTarget": ["./Shelf/P0", "./Shelf/P1", "./Shelf/P2", "./Shelf/P3"],
        "mh_dvdUsed": ["./Shelf/P0/U0", "./Shelf/P1/U1"], "mh_target": ["./Shelf/TA", "./Shelf/TB"]}}],
      "children": [
        {"name": "Starts", "children": [
          {"name": "S0", "position": [-1, -0.4, 0], "children": [)" + DVD("A", "red") + R"(]},
          {"name": "S1", "position": [1, -0.4, 0], "children": [)" + DVD("B", "blue") + R"(]}]},
        {"name": "Shelf", "position": [0, 0.3, 1], "children": [
          {"name": "P0", "position": [-0.9, 0, 0], "children": [{"name": "U0"}]},
          {"name": "P1", "position": [-0.3, 0.1, 0], "children": [{"name": "U1"}]},
          {"name": "P2", "position": [0.3, 0.2, 0]},
          {"name": "P3", "position": [0.9, 0.3, 0]},
          )" + Target("TA") + ", " + Target("TB") + R"(]},
        {"name": "Wait"}, {"name": "Screen"}, {"name": "Notes"},
        {"name": "Button", "position": [1.3, 0.7, 0], "sprite": ")" + kTV + R"(play_button.svg",
         "collider": {"size": [0.3, 0.3, 0.2]},
         "components": [{"type": "C_DVDButton", "fields": {"c_tvMananger": "..", "mh_BGSaund": "Sound/Background",
           "mh_light": ["../Wait", "../Screen"], "mh_particle": "../Notes", "mh_arrowParent": ".", "ms_spriteRenderer": ".",
           "ms_sprite": [")" + kTV + R"(play_button.svg", ")" + kTV + R"(play_button_pressed.svg"]}}]}]})";
}

TEST(TVLevelScene, TheDVDOnStartPlaceZeroRestsAndReturnsWithPicture1) {
    Rig r(TVObjects());
    auto* level = r.Get<C_TVMananger>("Level");
    ASSERT_TRUE(level);
    std::set<std::string> onPlaceZero;
    // The deal is shuffled, so it is repeated until both DVDs should have had the special place.
    // If each deal were an even choice, one DVD would keep it for all 12 with a chance of 2 in
    // 4096.
    for (int deal = 0; deal < 12; ++deal) {
        level->StartGame();
        // Gives the DVDs time to grow in; they can be picked up only once _activ is set.
        r.h->StepSeconds(1.5);
        for (C_DVDMover* dvd : level->c_DVDMover) {
            SCOPED_TRACE(dvd->name() + " in deal " + std::to_string(deal));
            const bool zero = dvd->gameObject().Parent() == level->mh_pointStart_0;
            if (zero) onPlaceZero.insert(dvd->name());
            const engine::SpriteRef resting = dvd->ms_Sprite[zero ? 1 : 0];
            EXPECT_EQ(dvd->_id, zero ? 1 : 0);
            EXPECT_EQ(SpriteOf(*dvd), resting);
            ASSERT_TRUE(dvd->_activ);
            // Held it shows picture 1; let go over nothing it flies back to its resting picture.
            r.h->Press(dvd->transform().Position());
            r.h->Step();
            EXPECT_EQ(SpriteOf(*dvd), dvd->ms_Sprite[1]);
            // Well below the start places at y -0.4 and the shelf around 0.3, so there is no
            // target under the DVD when it is let go.
            r.h->MoveTo({0, -0.9f, 0});
            r.h->Step();
            r.h->Release();
            r.h->Step();
            // Time for the flight back, after which the DVD must be ready to be picked up again.
            r.h->StepSeconds(0.8);
            EXPECT_TRUE(dvd->_activ);
            EXPECT_EQ(SpriteOf(*dvd), resting);
        }
    }
    EXPECT_EQ(onPlaceZero.size(), 2u) << "the deal never put each DVD on start place zero";
    EXPECT_EQ(r.h->log.Count(engine::LogLevel::Error), 0);
}

TEST(TVLevelScene, TheShelfIsDealtAfreshWithoutTwoThingsOnOnePlace) {
    Rig r(TVObjects());
    auto* level = r.Get<C_TVMananger>("Level");
    ASSERT_TRUE(level);
    // Collects the places over all deals, while taken below is new for each deal: one shows
    // variety, the other clashes.
    std::map<std::string, std::set<const GameObject*>> visited;
    for (int deal = 0; deal < 30; ++deal) {
        level->StartGame();
        std::set<const GameObject*> taken;
        for (const GameObject* used : level->mh_dvdUsed) {
            EXPECT_TRUE(taken.insert(used->Parent()).second) << "two standing DVDs on one place";
            EXPECT_EQ(used->transform.localPosition.x, 0);
            EXPECT_EQ(used->transform.localPosition.y, 0);
            visited[used->name].insert(used->Parent());
        }
        for (const GameObject* t : level->mh_target) {
            Vec3 at = t->transform.localPosition;
            EXPECT_FLOAT_EQ(at.z, -0.1f);
            auto place = std::find_if(level->mh_pointTarget.begin(), level->mh_pointTarget.end(), [&](const GameObject* p) {
                return p->transform.localPosition.x == at.x && p->transform.localPosition.y == at.y;
            });
            ASSERT_NE(place, level->mh_pointTarget.end()) << t->name << " is off the shelf places";
            // The set already holds the standing DVDs' places, so a target on top of one of them
            // is caught as well as two targets together.
            EXPECT_TRUE(taken.insert(*place).second) << t->name << " shares a place";
            visited[t->name].insert(*place);
        }
    }
    // A deal that never changed would pass every check inside the loop; this one demands at least
    // two different places for each thing in 30 deals.
    for (const auto& [name, places] : visited) EXPECT_GT(places.size(), 1u) << name << " always gets the same place";
}

TEST(TVLevelScene, BadDataIsReported) {
    testing_support::Harness h;
    // Two DVDs have one start place, and three shelf places face 2 + 2 = 4 things to put there.
    // Button has a collider but no fields, so it can still be tapped.
    h.LoadText(R"({"objects": [{"name": "Level",
      "components": [{"type": "C_TVMananger", "fields": {
        "c_DVDMover": ["./A", "./B"], "mh_pointStart": ["./Start"],
        "mh_pointTarget": ["./P0", "./P1", "./P2"], "mh_dvdUsed": ["./U0", "./U1"], "mh_target": ["./TA", "./TB"]}}],
      "children": [{"name": "Start"}, {"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "U0"}, {"name": "U1"},
        {"name": "TA"}, {"name": "TB"},
        {"name": "A", "components": [{"type": "C_DVDMover"}]}, {"name": "B", "components": [{"type": "C_DVDMover"}]}]},
      {"name": "Button", "collider": {"size": [0.3, 0.3, 0.2]}, "components": [{"type": "C_DVDButton"}]}]})");
    auto* level = h.Find("Level")->GetComponent<C_TVMananger>();
    auto* button = h.Find("Button")->GetComponent<C_DVDButton>();
    ASSERT_TRUE(level && button);
    GameObject* a = h.Find("Level/A");
    GameObject* b = h.Find("Level/B");

    level->StartGame();
    for (const char* line : {"C_TVMananger on Level: fewer start places (mh_pointStart, 1) than DVDs (2)",
                             "C_TVMananger on Level: fewer shelf places (mh_pointTarget, 3) than DVDs standing there (2) "
                             "and targets (2)",
                             "C_TVMananger on Level: mh_pointStart_0 is not set; every DVD rests with picture 0",
                             "C_TVMananger on Level: c_dvdButton is not set"})
        EXPECT_TRUE(h.Logged(line)) << line;
    // The count follows the number of DVDs, not the number that found a place.
    EXPECT_EQ(level->_count, 2);
    EXPECT_EQ(a->Parent(), h.Find("Level/Start"));
    EXPECT_EQ(b->Parent(), h.Find("Level")) << "no place was left for the second DVD";
    // Brings the count to zero with no button to arm, which must go through without a crash.
    level->_count = 1;
    level->Count();
    EXPECT_EQ(level->_count, 0);

    // A button with nothing set names what it misses and still runs its course.
    button->StartGame();
    // Armed directly, since no manager is linked to this button to do it.
    button->ActivButton();
    EXPECT_TRUE(button->_activ);
    h.Tap(button->transform().Position());
    EXPECT_FALSE(button->_activ);
    // With music the sequence takes about four seconds. Here it must be over within 3.5, as there
    // is no volume to fade and only the three seconds of film remain.
    h.StepSeconds(3.5);
    EXPECT_FALSE(button->IsRunning("IEDoneGame"));
    for (const char* field : {"mh_light[0]", "mh_light[1]", "mh_particle", "ms_spriteRenderer", "mh_arrowParent",
                              "mh_BGSaund", "c_tvMananger"})
        EXPECT_TRUE(h.Logged(std::string("C_DVDButton on Button: ") + field + " is not set")) << field;
}

}  // namespace
