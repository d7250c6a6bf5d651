/*
 * Checks how an Animator picks, times and leaves its states, and what it writes to the sprite and
 * transform. Most tests make one object with Build, then set triggers or call Play and step the
 * engine 0.02 s at a time before looking at the result. Tests that go through a table of set-ups
 * make a new harness for each, so that no state carries over, and the last one loads its animator
 * from JSON text. Sprites are told apart by their path, which holds the state's name and the
 * frame's index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// A bare asset with a path and a size is enough here, since the tests only compare paths; no image
// is loaded.
SpriteRef Frame(const std::string& path) {
    auto s = std::make_shared<SpriteAsset>();
    s->path = path;
    s->size = {1, 1};
    return s;
}

// A state of `count` frames named "<name>0", "<name>1", ... at 10 frames a second.
AnimationState State(const std::string& name, int count = 3, bool loop = true, std::string next = "") {
    AnimationState s;
    s.name = name;
    // A count of 0 gives a state without frames, which the curve test relies on.
    for (int i = 0; i < count; ++i) s.frames.push_back(Frame(name + std::to_string(i)));
    s.frameRate = 10;
    s.loop = loop;
    s.next = std::move(next);
    return s;
}

class AnimatorTest : public ::testing::Test {
protected:
    Harness h;  // frames of 0.02 s
    GameObject* obj = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* anim = nullptr;

    // Built the way a scene is: the fields are set before the animator wakes.
    void Build(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions = {}) {
        // The states and transitions must be in place before EndBuild: the report of a transition
        // to an unknown state is expected straight after Build, before any step.
        h.engine.BeginBuild();
        obj = h.engine.CreateObject("Cat");
        sprite = obj->AddComponent<SpriteRenderer>();
        anim = obj->AddComponent<Animator>();
        anim->states = std::move(states);
        anim->transitions = std::move(transitions);
        h.engine.EndBuild({obj});
    }
    std::string Shown() const { return sprite->sprite ? sprite->sprite->path : "(none)"; }
};

TEST_F(AnimatorTest, EntersDefaultWhenPresentElseTheFirstState) {
    struct Case {
        std::vector<std::string> names;
        bool byCode;  // states set after the animator woke
        std::string entry;
    };
    const Case cases[] = {
        {{"Idle", "Default", "Walk"}, false, "Default"},
        {{"Idle", "Walk"}, false, "Idle"},
        {{"Idle", "Default", "Walk"}, true, "Default"},
        {{"Idle", "Walk"}, true, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + (c.byCode ? " by code" : " as a scene"));
        Harness hh;
        if (!c.byCode) hh.engine.BeginBuild();
        GameObject* o = hh.engine.CreateObject("Cat");
        auto* sr = o->AddComponent<SpriteRenderer>();
        auto* a = o->AddComponent<Animator>();
        for (const std::string& n : c.names) a->states.push_back(State(n));
        if (!c.byCode) hh.engine.EndBuild({o});
        // An animator set up by code woke with no states, so its entry is checked only after a
        // step.
        hh.Step();
        EXPECT_EQ(a->CurrentState(), c.entry);
        ASSERT_TRUE(sr->sprite);
        EXPECT_EQ(sr->sprite->path, c.entry + "0");
        // Walk is the entry state in none of the rows, so returning to the entry shows that
        // enabling really started over.
        a->Play("Walk");
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(a->CurrentState(), c.entry) << "enabling again starts over";
    }
}

TEST_F(AnimatorTest, FramesFollowTheStateTime) {
    struct Case {
        int steps;  // of 0.02 s, each check in the middle of a frame
        std::string looping, once;
    };
    // A frame lasts 0.1 s, or five steps. After 18 steps, 0.36 s, the index is 3, which wraps to 0
    // in the loop and stays at 2 otherwise. After 101 steps, 2.02 s, it is 20, and 20 mod 3 is 2.
    const Case cases[] = {
        {3, "Loop0", "Once0"}, {8, "Loop1", "Once1"}, {13, "Loop2", "Once2"},
        {18, "Loop0", "Once2"}, {23, "Loop1", "Once2"}, {101, "Loop2", "Once2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        for (bool loop : {true, false}) {
            Harness hh;
            GameObject* o = hh.engine.CreateObject("Cat");
            auto* sr = o->AddComponent<SpriteRenderer>();
            o->AddComponent<Animator>()->states = {State(loop ? "Loop" : "Once", 3, loop)};
            hh.Step(c.steps);
            ASSERT_TRUE(sr->sprite);
            EXPECT_EQ(sr->sprite->path, loop ? c.looping : c.once);
        }
    }
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    Build({State("Idle"), State("Jump")}, {{"Idle", "jump", "Jump"}, {"Jump", "land", "Idle"}});
    h.Step(3);
    anim->SetTrigger("jump");
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    // The trigger is acted on in the step, not in SetTrigger. The new state begins at time 0 with
    // its first frame; the step that enters it adds no time, and the next one adds 0.02 s.
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Jump");
    EXPECT_FLOAT_EQ(anim->StateTime(), 0);
    EXPECT_EQ(Shown(), "Jump0");
    EXPECT_FALSE(anim->IsTriggerSet("jump"));
    h.Step();
    EXPECT_NEAR(anim->StateTime(), 0.02f, 1e-5);
    anim->SetTrigger("land");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerWaitsForATransition) {
    Build({State("Idle"), State("Jump"), State("Sleep")}, {{"Idle", "jump", "Jump"}});
    // Sleep has no way out, so the trigger stays set through all five steps and fires on the first
    // step after Idle is back.
    anim->Play("Sleep");
    anim->SetTrigger("jump");
    h.Step(5);
    EXPECT_EQ(anim->CurrentState(), "Sleep");
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    anim->Play("Idle");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Jump");

    anim->Play("Idle");
    anim->SetTrigger("jump");
    // Withdrawn before a step could act on it, the trigger leaves Idle as it was.
    anim->ResetTrigger("jump");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnyTransitionsLeaveEveryStateAndTheFirstListedWins) {
    Build({State("Idle"), State("Jump"), State("Hurt"), State("Dizzy")},
          {{"Idle", "jump", "Jump"}, {"Any", "hurt", "Hurt"}, {"Any", "jump", "Dizzy"}});
    for (const char* from : {"Idle", "Jump", "Hurt"}) {
        SCOPED_TRACE(from);
        anim->Play(from);
        anim->SetTrigger("hurt");
        h.Step();
        EXPECT_EQ(anim->CurrentState(), "Hurt");
    }
    anim->Play("Idle");
    // The trigger for the later transition is set first, so the result shows that the order of the
    // list decides and not the order of the calls.
    anim->SetTrigger("hurt");
    anim->SetTrigger("jump");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Jump") << "Idle -jump-> is listed before Any -hurt->";
    EXPECT_TRUE(anim->IsTriggerSet("hurt"));
    // One step takes one transition. The trigger that lost is still set and now fires from Jump
    // through Any.
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Hurt");
    // From Hurt the first transition does not apply, as it needs Idle, so the same trigger now
    // leads to Dizzy.
    anim->SetTrigger("jump");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Dizzy");
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopGoesOnToNextAtItsEndOrHolds) {
    AnimationState jump = State("Jump", 2, false, "Idle");
    // Less than the 0.2 s of its two frames, and between two steps: after five steps, 0.10 s, the
    // state still runs, and after the sixth, 0.12 s, it has ended.
    jump.length = 0.11f;
    Build({State("Idle"), jump, State("Fall", 2, false)});
    anim->Play("Jump");
    h.Step(5);
    EXPECT_EQ(anim->CurrentState(), "Jump");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_EQ(Shown(), "Idle0");

    anim->Play("Fall");
    // A full second is well past Fall's 0.2 s. With no next state it stays on its last frame.
    h.Step(50);
    EXPECT_EQ(anim->CurrentState(), "Fall");
    EXPECT_EQ(Shown(), "Fall1");
}

TEST_F(AnimatorTest, LengthIsTheLongestOfFramesAndCurvesUnlessGiven) {
    AnimationState s = State("S", 4);  // 0.4 s of frames
    EXPECT_FLOAT_EQ(s.Length(), 0.4f);
    s.rotZ = MotionCurve::Linear(0, 0, 0.7f, 90);
    EXPECT_FLOAT_EQ(s.Length(), 0.7f);
    // The given length counts even though it is shorter than both the frames and the curve.
    s.length = 0.2f;
    EXPECT_FLOAT_EQ(s.Length(), 0.2f);
}

TEST_F(AnimatorTest, CurvesMoveTransformAndAlpha) {
    AnimationState hop = State("Hop", 0, false);
    hop.posY = MotionCurve::Linear(0, 0, 1, 1);
    hop.rotZ = MotionCurve::Linear(0, 0, 1, 90);
    hop.scaleX = MotionCurve::Linear(0, 1, 1, 2);
    hop.alpha = MotionCurve::Linear(0, 1, 1, 0);
    Build({hop});
    // The x, z and y scale have no curve. They are set to values other than the usual 0 and 1, so
    // that a write to them would show below.
    obj->transform.localPosition = {3, 0, 0.5f};
    obj->transform.localScale = {1, 0.7f, 1};
    // Halfway through curves of 1 s: the turn is 45 of 90 degrees and the x scale 1.5, between 1
    // and 2.
    h.Step(25);  // 0.5 s
    Transform& t = obj->transform;
    EXPECT_NEAR(t.localPosition.y, 0.5f, 1e-3);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45, 1e-2);
    EXPECT_NEAR(t.localScale.x, 1.5f, 1e-3);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(t.localPosition.x, 3);
    EXPECT_FLOAT_EQ(t.localPosition.z, 0.5f);
    EXPECT_FLOAT_EQ(t.localScale.y, 0.7f);
    EXPECT_FALSE(sprite->sprite) << "a state without frames leaves the sprite";
}

TEST_F(AnimatorTest, FramesGoToTheGivenTargetRatherThanTheOwnSprite) {
    Build({State("Idle")});
    GameObject* face = h.engine.CreateObject("Face", obj);
    auto* faceSprite = face->AddComponent<SpriteRenderer>();
    anim->target = faceSprite;
    // Clears what the object's own renderer may have been given before the target was set, so that
    // a sprite found there at the end must be a later write.
    sprite->sprite = nullptr;
    h.Step(8);
    ASSERT_TRUE(faceSprite->sprite);
    EXPECT_EQ(faceSprite->sprite->path, "Idle1");
    EXPECT_FALSE(sprite->sprite);
}

TEST_F(AnimatorTest, UnknownNamesAreHarmlessAndReported) {
    Build({State("Idle")}, {{"Idle", "wave", "Wave"}});
    EXPECT_TRUE(h.log.Contains("Animator on Cat: transition 0 (Idle -wave-> Wave) goes to an unknown state"));
    // Cleared so that the counts below leave out the report made while building.
    h.log.Clear();
    // No transition uses the first trigger, and the second leads to the missing state. Neither
    // changes the state or adds a warning, whereas Play with an unknown name warns once.
    anim->SetTrigger("sneeze");
    anim->SetTrigger("wave");
    h.Step();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 0);
    anim->Play("Nope");
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(h.log.Contains("Animator on Cat: no state named 'Nope'"));
}

TEST_F(AnimatorTest, ASceneAnimatorStartsInDefaultAndRunsItsCurves) {
    h.LoadText(R"json({"objects": [{"name": "Cat", "components": [{"type": "Animator", "fields": {
        "states": [{"name": "Idle"},
                   {"name": "Default", "loop": false, "next": "Idle", "posY": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}],
        "transitions": [{"from": "Any", "trigger": "hop", "to": "Default"}]}}]}]})json");
    auto* a = h.Find("Cat")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentState(), "Default");
    h.Step(25);
    EXPECT_NEAR(h.Find("Cat")->transform.localPosition.y, 0.5f, 1e-3);
    // Together 51 steps, or 1.02 s, which is just past the curve's last key at 1 s. Default has no
    // frames, so the curve alone sets its length.
    h.Step(26);
    EXPECT_EQ(a->CurrentState(), "Idle");
    a->SetTrigger("hop");
    h.Step();
    EXPECT_EQ(a->CurrentState(), "Default");
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 0);
}

}  // namespace
