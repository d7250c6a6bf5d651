/*
 * Runs the engine in a test harness against a renderer that records draw calls instead of
 * painting, then compares the record with values worked out by hand. Drawing tests build objects,
 * render a frame and check the order, corners, uvs and colours of its calls, in pixels of a
 * 1280x720 screen. Button tests need no renderer: they send pointer presses through the harness,
 * step the engine between them and read a list of strings that listeners and message receivers
 * append to. The SVG tests call the asset readers directly and the last test asks the component
 * registry, so these build no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Render.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::FakeRenderer;
using testing_support::Harness;
using Kind = FakeRenderer::Call::Kind;

namespace {

// No file is read. The path serves as the sprite's identity, since the draw order tests compare
// the recorded names with it. By default the sprite is one unit square with its pivot in the
// middle, so it reaches half a unit to each side of its object.
SpriteRef MakeSprite(const std::string& path, Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<SpriteAsset>();
    s->path = path;
    s->size = size;
    s->pivot = pivot;
    return s;
}

// ---- picture sizes ----

TEST(SvgSize, ReadFromTheWidthAndHeightOrTheViewBoxOfTheSvgTag) {
    // The rows also settle which number wins. Names that merely end in "width", such as
    // stroke-width, do not count, a zero width falls back on the viewBox (6 by 3, not 0 by 10),
    // and the rect inside the picture is ignored, so that row gives 8 by 4.
    struct Case {
        const char* text;
        bool found;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="270">)", true, {540, 270}},
        {"<svg width='100' height='50'>", true, {100, 50}},
        {"<svg width = \"10\" height= '20'>", true, {10, 20}},
        {"<svg\n  width=\"30\"\n\theight=\"40px\">", true, {30, 40}},
        {R"(<svg xwidth="5" width="7" height="9">)", true, {7, 9}},
        {R"(<svg stroke-width="3" viewBox="0 0 200 100">)", true, {200, 100}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 1920 1080">)", true, {1920, 1080}},
        {R"(<svg viewBox="0 0 8 4"><rect width="100" height="100"/></svg>)", true, {8, 4}},
        {R"(<svg width="0" height="10" viewBox="0 0 6 3">)", true, {6, 3}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, {}},
        {R"(<svg width="10" height="20)", false, {}},
        {R"(<rect width="10" height="20"/>)", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from -1 makes a reader that reports success without writing a size fail the
        // comparison. After a failure the size is not looked at.
        Vec2 size{-1, -1};
        EXPECT_EQ(Assets::ReadSvgSize(c.text, size), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(size, c.size) << c.text;
        }
    }
}

// A file's size is read from its start: the <svg ...> tag may come after a long prologue, and
// may be cut by the reading into pieces anywhere.
TEST(SvgSize, ReadFromTheFileWhereverItsTagStarts) {
    testing_support::TempDir dir("tidy-svg-size");
    const std::string tag = R"(<svg width="540" height="1080">)";
    const std::string body = "<rect width=\"1\" height=\"1\"/></svg>";
    struct Case {
        const char* label;
        std::string text;
        bool found;
    };
    // A 10000 character comment pushes the tag well past offset 4096, so a reader that looks at
    // the first piece alone would miss it. The two failing rows differ: one has no tag, the other
    // has a tag with both attributes but no closing bracket before the file ends.
    std::vector<Case> cases = {
        {"at the start", tag + body, true},
        {"after a long comment", "<!--" + std::string(10000, '-') + "-->" + tag + body, true},
        {"no tag at all", "<!--" + std::string(9000, '-') + "-->", false},
        {"a tag left open", "<svg width=\"540\" height=\"1080\"" + std::string(9000, ' '), false},
    };
    // "<svg" and its closing ">" across every place the reading might cut the text.
    for (std::size_t pad = 4096 - 8; pad <= 4096 + 2; ++pad)
        cases.push_back({"cut near a piece's end", std::string(pad, ' ') + tag + body, true});
    // The opening text is 30 characters long and 5000 spaces follow, so the bracket sits at offset
    // 5030. Both attributes come long before it and must still be at hand when the tag is finally
    // closed.
    cases.push_back({"closing > in a later piece", "<svg width=\"540\" height=\"1080\"" + std::string(5000, ' ') + ">", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dir.Write("p.svg", c.text);
        Vec2 size{-1, -1};
        std::string problem;
        EXPECT_EQ(Assets::ReadSpriteFile((dir.path / "p.svg").string(), size, problem), c.found) << problem;
        if (c.found) {
            // ReadSpriteFile does not hand back raw picture numbers as ReadSvgSize does: 540 by
            // 1080 must arrive as 1 by 2.
            EXPECT_EQ(size, (Vec2{1, 2}));
        }
    }
    Vec2 size;
    std::string problem;
    // A missing file is an ordinary failure: the call returns false and explains itself in the
    // problem text.
    EXPECT_FALSE(Assets::ReadSpriteFile((dir.path / "none.svg").string(), size, problem));
    EXPECT_NE(problem.find("not found at"), std::string::npos) << problem;
}

// Backend pixels of a world point for the harness camera: 1280x720, half-height 1 at the origin.
Vec2 Px(float x, float y) { return {640 + 360 * x, 360 - 360 * y}; }

// Corners are compared in pixels, clockwise from the top-left as seen on screen, where y grows
// downwards. The list must hold at least four entries, because it is indexed without a check.
void ExpectQuad(const ScreenQuad& q, const std::vector<Vec2>& corners) {
    const char* names[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.p[i].x, corners[i].x, 1e-3) << names[i];
        EXPECT_NEAR(q.p[i].y, corners[i].y, 1e-3) << names[i];
    }
}

class RenderTest : public ::testing::Test {
protected:
    // The engine keeps a pointer to this renderer. Members are destroyed in reverse order, so
    // declaring it before the harness keeps it alive until the engine is gone.
    FakeRenderer r;
    Harness h;
    RenderTest() { h.engine.SetRenderer(&r); }

    // The name goes to both the object and its sprite, so a recorded sprite name tells which
    // object was drawn. The position is local, so under a parent the world depth is the sum of
    // both.
    SpriteRenderer* Sprite(const std::string& name, Vec3 pos, int order = 0, GameObject* parent = nullptr) {
        GameObject* o = h.engine.CreateObject(name, parent);
        o->transform.localPosition = pos;
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = MakeSprite(name);
        s->sortingOrder = order;
        return s;
    }
    // Renders one frame and expects a single call of the given kind in it. Tests call this
    // repeatedly and still expect one, so the record must hold just the latest frame. On a
    // mismatch an empty call is returned, because ASSERT cannot be used in a function that returns
    // a value and front() on an empty list is undefined.
    FakeRenderer::Call Only(Kind kind) {
        h.engine.Render();
        auto calls = r.Of(kind);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? FakeRenderer::Call{} : calls.front();
    }
};

// Depth outranks sorting order: "far" has order 5 yet is drawn before "midFirst" with order 0.
// "midLate" and "midLater" tie on both depth and order, so creation decides between them.
TEST_F(RenderTest, DrawsFarToNearThenBySortingOrderThenByCreation) {
    Sprite("near", {0, 0, -1});
    Sprite("midLate", {0, 0, 0}, 1);
    Sprite("far", {0, 0, 2}, 5);
    Sprite("midFirst", {0, 0, 0}, 0);
    Sprite("midLater", {0, 0, 0}, 1);
    GameObject* parent = h.engine.CreateObject("parent");
    parent->transform.localPosition = {0, 0, 3};
    Sprite("child", {0, 0, -1}, 0, parent);  // world z 2, order 0: before "far"
    h.engine.Render();
    EXPECT_EQ(r.SpriteOrder(),
              (std::vector<std::string>{"child", "far", "midFirst", "midLate", "midLater", "near"}));
    EXPECT_EQ(r.clearColor, h.camera->backgroundColor);
    EXPECT_EQ(r.framesEnded, 1);
}

// A sprite under a parent, with a position, Euler angles in degrees and a scale for each of the
// two. The pivot is a fraction of the size measured from the bottom-left corner.
struct QuadCase {
    const char* name;
    Vec3 parentPos, parentRot, parentScale;
    Vec3 pos, rot, scale;
    Vec2 size, pivot;
    std::vector<Vec2> corners;  // world x, y of top-left, top-right, bottom-right, bottom-left
};

TEST(SpriteQuad, CornersFollowTheWorldMatrixAndPivot) {
    // A parent that changes nothing still needs a scale of one. Using the zero vector there would
    // collapse the quad to a point.
    const Vec3 none{}, one{1, 1, 1};
    // In the last row the sprite's top-left corner is (-0.25, 0.25) about its pivot. Its own
    // position moves it to (0.25, 0.25), the parent's scale makes that (0.5, 0.5), the quarter
    // turn (-0.5, 0.5), and the parent's position (0.5, 0.5). In the row turned about y, the half
    // width 0.5 shrinks by cos 60 to 0.25.
    const std::vector<QuadCase> cases = {
        {"translated", none, none, one, {1, 0.5f, 0}, none, one, {0.5f, 0.25f}, {0.5f, 0.5f},
         {{0.75f, 0.625f}, {1.25f, 0.625f}, {1.25f, 0.375f}, {0.75f, 0.375f}}},
        {"rotated 90 about z", none, none, one, none, {0, 0, 90}, one, {1, 0.5f}, {0.5f, 0.5f},
         {{-0.25f, -0.5f}, {-0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, -0.5f}}},
        {"scaled", none, none, one, none, none, {2, 3, 1}, {0.5f, 0.5f}, {0.5f, 0.5f},
         {{-0.5f, 0.75f}, {0.5f, 0.75f}, {0.5f, -0.75f}, {-0.5f, -0.75f}}},
        {"pivot bottom-left", none, none, one, none, none, one, {1, 0.5f}, {0, 0},
         {{0, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}}},
        {"rotated 60 about y squashes x", none, none, one, none, {0, 60, 0}, one, {1, 1}, {0.5f, 0.5f},
         {{-0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, -0.5f}, {-0.25f, -0.5f}}},
        {"child of a moved, turned, scaled parent", {1, 0, 0}, {0, 0, 90}, {2, 2, 2}, {0.5f, 0, 0}, none, one,
         {0.5f, 0.5f}, {0.5f, 0.5f}, {{0.5f, 0.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, 0.5f}}},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new renderer and engine for each row, so that sprites of earlier rows are not drawn
        // again and the count of one call holds.
        FakeRenderer r;
        Harness h;
        h.engine.SetRenderer(&r);
        GameObject* parent = h.engine.CreateObject("parent");
        parent->transform.localPosition = c.parentPos;
        parent->transform.SetLocalEulerAngles(c.parentRot);
        parent->transform.localScale = c.parentScale;
        GameObject* o = h.engine.CreateObject("sprite", parent);
        o->transform.localPosition = c.pos;
        o->transform.SetLocalEulerAngles(c.rot);
        o->transform.localScale = c.scale;
        o->AddComponent<SpriteRenderer>()->sprite = MakeSprite("s", c.size, c.pivot);
        h.engine.Render();
        ASSERT_EQ(r.calls.size(), 1u);
        std::vector<Vec2> px;
        for (Vec2 w : c.corners) px.push_back(Px(w.x, w.y));
        ExpectQuad(r.calls[0].quad, px);
    }
}

TEST_F(RenderTest, QuadFollowsAMovedAndZoomedCamera) {
    h.camera->transform().localPosition = {1, 0.5f, -10};
    // Half the screen, 360 pixels, now covers 2 units. The sprite shares the camera's x and y, so
    // it stays centred at (640, 360) and its half unit reaches 90 pixels each way.
    h.camera->orthographicSize = 2;  // 180 pixels a unit
    Sprite("s", {1, 0.5f, 0});
    auto c = Only(Kind::Sprite);
    ExpectQuad(c.quad, {{640 - 90, 360 - 90}, {640 + 90, 360 - 90}, {640 + 90, 360 + 90}, {640 - 90, 360 + 90}});
}

TEST_F(RenderTest, FlipsSwapTheUvsOfTheirAxisAndTintIsTheColour) {
    // A flip leaves the quad where it is and exchanges one coordinate between the two uv corners.
    // With flipX alone, (0, 0) and (1, 1) become (1, 0) and (0, 1), so the picture is read from
    // right to left.
    struct Case {
        bool flipX, flipY;
        Vec2 uv0, uv1;
    };
    const Case cases[] = {
        {false, false, {0, 0}, {1, 1}},
        {true, false, {1, 0}, {0, 1}},
        {false, true, {0, 1}, {1, 0}},
        {true, true, {1, 1}, {0, 0}},
    };
    SpriteRenderer* s = Sprite("s", {});
    s->color = {1, 0.5f, 0.25f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        // The same sprite serves all the rows, so both flags are written each time and nothing is
        // left over from the row before.
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        auto call = Only(Kind::Sprite);
        EXPECT_EQ(call.uv0, c.uv0);
        EXPECT_EQ(call.uv1, c.uv1);
        EXPECT_EQ(call.color, s->color);
    }
}

TEST(SpriteVisibility, HiddenSpritesAreNotDrawn) {
    struct Case {
        const char* name;
        // Each function spoils one condition of a sprite that would otherwise be drawn, and the
        // first row spoils nothing, which proves the setup does draw. The lambdas must capture
        // nothing, or they would not convert to a plain function pointer.
        void (*hide)(SpriteRenderer&);
        bool drawn;
    };
    const Case cases[] = {
        {"visible", [](SpriteRenderer&) {}, true},
        {"alpha 0", [](SpriteRenderer& s) { s.color.a = 0; }, false},
        {"no sprite", [](SpriteRenderer& s) { s.sprite = nullptr; }, false},
        {"object inactive", [](SpriteRenderer& s) { s.gameObject().SetActive(false); }, false},
        {"parent inactive", [](SpriteRenderer& s) { s.gameObject().Parent()->SetActive(false); }, false},
        {"component disabled", [](SpriteRenderer& s) { s.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRenderer fr;
        Harness hh;
        hh.engine.SetRenderer(&fr);
        // The sprite sits under a parent so that one row can switch off the parent and leave the
        // sprite's own object active.
        GameObject* parent = hh.engine.CreateObject("parent");
        auto* s = hh.engine.CreateObject("s", parent)->AddComponent<SpriteRenderer>();
        s->sprite = MakeSprite("s");
        c.hide(*s);
        hh.engine.Render();
        EXPECT_EQ(fr.calls.size(), c.drawn ? 1u : 0u);
    }
}

TEST_F(RenderTest, TextIsAnchoredAtTheObjectWithHeightInWorldUnits) {
    GameObject* o = h.engine.CreateObject("label");
    o->transform.localPosition = {0.5f, -0.25f, 0};
    // The x and y scales differ on purpose: the expected height is 0.1 * 2 * 360 = 72 pixels, so
    // text height follows the y scale and not the x scale.
    o->transform.localScale = {3, 2, 1};
    auto* t = o->AddComponent<TextLabel>();
    t->text = "Hello";
    t->fontSize = 0.1f;
    t->color = Color::White();
    const std::pair<TextAlignment, TextAlign> aligns[] = {
        {TextAlignment::Left, TextAlign::Left}, {TextAlignment::Center, TextAlign::Center},
        {TextAlignment::Right, TextAlign::Right}};
    for (auto [mine, backend] : aligns) {
        t->alignment = mine;
        auto c = Only(Kind::Text);
        EXPECT_EQ(c.text, "Hello");
        EXPECT_NEAR(c.pixelHeight, 0.1f * 2 * 360, 1e-3);
        EXPECT_NEAR(c.anchor.x, Px(0.5f, -0.25f).x, 1e-3);
        EXPECT_NEAR(c.anchor.y, Px(0.5f, -0.25f).y, 1e-3);
        EXPECT_EQ(c.align, backend);
        EXPECT_EQ(c.color, Color::White());
    }
    // Empty text must produce no call at all, rather than a call with an empty string.
    t->text.clear();
    h.engine.Render();
    EXPECT_TRUE(r.calls.empty());
}

TEST(ProgressBarFraction, IsValueOverMaxClampedToZeroOne) {
    struct Case {
        float value, max, fraction;
    };
    // The fraction is clamped after the division: 2 of 1 gives 1 and -1 of 1 gives 0. A maximum of
    // zero or below gives 0, so there is no division by zero to carry into the fill's width.
    const Case cases[] = {
        {0.5f, 1, 0.5f}, {3, 4, 0.75f}, {2, 1, 1}, {-1, 1, 0}, {1, 0, 0}, {1, -2, 0}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        ProgressBar bar;
        bar.value = c.value;
        bar.maxValue = c.max;
        EXPECT_FLOAT_EQ(bar.Fraction(), c.fraction) << c.value << " of " << c.max;
    }
}

class ProgressBarTest : public RenderTest {
protected:
    ProgressBar* bar = nullptr;
    // Centred at (0.5, 0.5) with a size of 1 by 0.2, the bar spans x from 0 to 1 and y from 0.4 to
    // 0.6. Its left edge at zero and its width of one make the fill's right edge equal to the
    // fraction itself.
    ProgressBarTest() {
        GameObject* o = h.engine.CreateObject("bar");
        o->transform.localPosition = {0.5f, 0.5f, 0};
        bar = o->AddComponent<ProgressBar>();
        bar->size = {1, 0.2f};
        bar->maxValue = 4;
    }
    // Back: the whole bar centred on the object; fill: from the bar's left edge, `f` of its width.
    void ExpectBackAndFill(const FakeRenderer::Call& back, const FakeRenderer::Call& fill, float f) {
        ExpectQuad(back.quad, {Px(0, 0.6f), Px(1, 0.6f), Px(1, 0.4f), Px(0, 0.4f)});
        ExpectQuad(fill.quad, {Px(0, 0.6f), Px(f, 0.6f), Px(f, 0.4f), Px(0, 0.4f)});
    }
};

TEST_F(ProgressBarTest, DrawsBackThenFillFromTheLeftEdge) {
    bar->value = 1;
    h.engine.Render();
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0].kind, Kind::Quad);
    // Back must come first, as later calls paint over earlier ones. Without sprites both parts are
    // plain quads told apart by colour, and 1 of 4 fills a quarter.
    EXPECT_EQ(r.calls[0].color, bar->backColor);
    EXPECT_EQ(r.calls[1].color, bar->fillColor);
    ExpectBackAndFill(r.calls[0], r.calls[1], 0.25f);
}

TEST_F(ProgressBarTest, WithSpritesTheFillPictureIsCroppedToTheFraction) {
    bar->backSprite = MakeSprite("back");
    bar->fillSprite = MakeSprite("fill");
    bar->value = 3;
    h.engine.Render();
    ASSERT_EQ(r.SpriteOrder(), (std::vector<std::string>{"back", "fill"}));
    EXPECT_EQ(r.calls[0].uv1, (Vec2{1, 1}));
    EXPECT_EQ(r.calls[1].uv0, (Vec2{0, 0}));
    // At 3 of 4 the fill's quad and its uv both stop at 0.75. Narrowing the quad alone would
    // squeeze the whole picture into it.
    EXPECT_FLOAT_EQ(r.calls[1].uv1.x, 0.75f);
    EXPECT_FLOAT_EQ(r.calls[1].uv1.y, 1);
    ExpectBackAndFill(r.calls[0], r.calls[1], 0.75f);
}

TEST_F(ProgressBarTest, EmptyAndOverfullBars) {
    bar->value = 0;
    h.engine.Render();
    // An empty bar sends the back alone, not a fill of zero width. At 9 of 4 the ratio is 2.25,
    // which is clamped so that the fill covers the back exactly.
    EXPECT_EQ(r.calls.size(), 1u);
    bar->value = 9;
    h.engine.Render();
    ASSERT_EQ(r.calls.size(), 2u);
    ExpectBackAndFill(r.calls[0], r.calls[1], 1);
}

// ---- Button ----

class ButtonTest : public ::testing::Test {
protected:
    // Declared before the harness so that it outlives the engine, whose button listener writes to
    // it through the captured fixture.
    std::vector<std::string> trace;
    Harness h;
    Button* button = nullptr;

    ButtonTest() {
        GameObject* o = h.engine.CreateObject("Play");
        o->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
        button = o->AddComponent<Button>();
        button->AddListener([this] { trace.push_back("listener"); });
    }
    // A full press, drag and release with a step after each stage, so the engine meets them in
    // separate frames. The callback runs once the press has been handled and before the pointer
    // moves, which is where a test can change the button's state while it is held.
    void Gesture(Vec3 down, Vec3 up, const std::function<void()>& whileHeld = {}) {
        h.Press(down);
        h.Step();
        if (whileHeld) whileHeld();
        h.MoveTo(up);
        h.Step();
        h.Release();
        h.Step();
    }
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItselfWhileInteractable) {
    struct Case {
        const char* name;
        Vec3 down, up;
        bool interactable;
        bool lockWhileHeld;   // interactable turned off during the press
        bool coverWhileHeld;  // a nearer shape appears over it during the press
        bool clicks;
    };
    // The button's shape is one unit wide about the origin, so it ends at x 0.5: the first point
    // lies inside it and the second well outside.
    const Vec3 on{0.2f, 0.1f, 0}, off{1.2f, 0, 0};
    const Case cases[] = {
        {"pressed and released over it", on, on, true, false, false, true},
        // The pressed scale shrinks the shape; the release is judged at rest size.
        {"released near its edge", on, {0.48f, 0, 0}, true, false, false, true},
        {"dragged off before release", on, off, true, false, false, false},
        {"pressed elsewhere, released over it", off, on, true, false, false, false},
        {"not interactable", on, on, false, false, false, false},
        {"made not interactable while held", on, on, true, true, false, false},
        {"covered by a nearer shape at release", on, on, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonTest::trace.clear();
        // Set afresh for each row, because an earlier row may have switched it off while held.
        button->interactable = c.interactable;
        GameObject* cover = nullptr;
        Gesture(c.down, c.up, [&] {
            if (c.lockWhileHeld) button->interactable = false;
            if (c.coverWhileHeld) {
                cover = h.engine.CreateObject("Cover");
                // The camera looks from negative z, so -1 puts the cover between it and the
                // button.
                cover->transform.localPosition = {0, 0, -1};
                cover->AddComponent<BoxCollider>();
            }
        });
        EXPECT_EQ(ButtonTest::trace.size(), c.clicks ? 1u : 0u);
        // A cover left behind would stand in front of the button in whatever row came next.
        if (cover) h.engine.Destroy(cover);
        h.Step();
    }
}

TEST_F(ButtonTest, ShrinksWhilePressedAndRestoresOnReleaseOrDisable) {
    Transform& t = button->transform();
    t.localScale = {2, 2, 1};
    button->pressedScale = 0.5f;
    h.Press({0, 0, 0});
    h.Step();
    // The pressed scale multiplies the object's own scale on all three axes, z included: (2, 2, 1)
    // times 0.5.
    EXPECT_EQ(t.localScale, (Vec3{1, 1, 0.5f}));
    h.Release();
    h.Step();
    EXPECT_EQ(t.localScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(trace.size(), 1u);
    trace.clear();

    h.Press({0, 0, 0});
    h.Step();
    button->SetEnabled(false);
    // Disabling restores the scale at once, without waiting for a step. The later release must
    // neither change it again nor count as a click.
    EXPECT_EQ(t.localScale, (Vec3{2, 2, 1}));
    h.Release();
    h.Step();
    EXPECT_EQ(t.localScale, (Vec3{2, 2, 1}));
    EXPECT_TRUE(trace.empty());
}

TEST_F(ButtonTest, NotInteractableGivesNoPressFeedback) {
    button->interactable = false;
    h.Press({0, 0, 0});
    h.Step();
    // Read while the press is still held, since a release would restore the scale and hide a wrong
    // shrink.
    EXPECT_EQ(button->transform().localScale, (Vec3{1, 1, 1}));
}

class Receiver : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    void Awake() override {
        // The handler reads the trace pointer when a message arrives, not when it is registered.
        // Tests can therefore set the pointer after AddComponent, so long as they do it before the
        // click.
        RegisterMessage("OnPlay", [this](const MessageArgs&) { trace->push_back(gameObject().name + ".OnPlay"); });
    }
};

TEST_F(ButtonTest, ClickCallsListenersThenSendsEachTargetItsMessage) {
    GameObject* a = h.engine.CreateObject("Menu");
    a->AddComponent<Receiver>()->trace = &trace;
    GameObject* b = h.engine.CreateObject("Shop");
    b->AddComponent<Receiver>()->trace = &trace;
    // The targets are listed in the opposite order to their creation, so the expected trace shows
    // that messages follow the list.
    button->onClick = {{b, "OnPlay"}, {a, "OnPlay"}};
    Gesture({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(trace, (std::vector<std::string>{"listener", "Shop.OnPlay", "Menu.OnPlay"}));
}

TEST_F(ButtonTest, ATargetWithoutObjectOrMethodIsReportedAndSkipped) {
    GameObject* a = h.engine.CreateObject("Menu");
    a->AddComponent<Receiver>()->trace = &trace;
    // The first two entries are incomplete in different ways. Each must be logged with the
    // button's name and its index from zero, and neither may keep the third from being sent.
    button->onClick = {{nullptr, "OnPlay"}, {a, ""}, {a, "OnPlay"}};
    button->Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"listener", "Menu.OnPlay"}));
    EXPECT_TRUE(h.log.Contains("Button Play: onClick[0] has no target"));
    EXPECT_TRUE(h.log.Contains("Button Play: onClick[1] has no method"));
}

TEST_F(ButtonTest, ALabelledButtonFromASceneSendsItsTargetTheMessage) {
    h.LoadText(R"json({"objects": [
        {"name": "Menu"},
        {"name": "Start", "position": [1, 0, 0], "collider": {"size": [0.5, 0.5, 0.2]},
         "components": [{"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "OnPlay"}]}}],
         "children": [{"name": "Caption", "components": [
            {"type": "TextLabel", "fields": {"text": "Go", "alignment": "Right", "fontSize": 0.2}}]}]}]})json");
    h.Find("Menu")->AddComponent<Receiver>()->trace = &trace;
    auto* label = h.Find("Start/Caption")->GetComponent<TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment, TextAlignment::Right);
    // The loaded button is half a unit wide about x 1, so it spans 0.75 to 1.25 and both points
    // lie on it. The fixture's own button ends at 0.5, and the trace accordingly holds no
    // "listener".
    Gesture({1, 0, 0}, {1.1f, 0, 0});
    EXPECT_EQ(trace, (std::vector<std::string>{"Menu.OnPlay"}));
}

TEST(ComponentNames, EachDrawsUnderItsClassName) {
    for (const char* name :
         {"SpriteRenderer", "TextLabel", "ProgressBar", "Button", "Animator", "ParticleEmitter", "AudioSource"}) {
        // A component can be made by name without an object to hold it. Its TypeName must give
        // back the name it was registered under.
        auto c = ComponentRegistry::Create(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->TypeName(), name);
    }
}

}  // namespace
