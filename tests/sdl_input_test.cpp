// SDL's mouse and fingers as the engine's pointer, and the life-cycle events of the app.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdl/PointerInput.h"

using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;
using sdlback::Lifecycle;
using sdlback::PointerInput;

namespace {

// Builds SDL events by hand and checks what PointerInput and LifecycleOf make of them, with no
// window and no SDL start-up. The builders zero the whole event first, so a field not set is 0.
// Mouse positions are scaled from window to drawable pixels, while finger positions are fractions
// of the drawable. PointerInput remembers which finger leads, so the order of events matters and
// each pointer test starts with a fresh one.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// x and y run from 0 to 1 across the drawable, unlike the mouse's window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// ASSERT_TRUE returns from this helper when nothing came back, so the optional is not read while
// empty; the calling test goes on to its next check.
void ExpectEvent(const std::optional<PointerEvent>& got, Kind kind, float x, float y) {
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->kind, kind);
    EXPECT_FLOAT_EQ(got->x, x);
    EXPECT_FLOAT_EQ(got->y, y);
}

TEST(SdlPointerInput, MouseIsScaledFromWindowToDrawablePixels) {
    PointerInput in;
    in.SetGeometry({2, 2}, {1280, 720});  // a 640x360 window on a high-DPI screen
    ExpectEvent(in.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50)), Kind::Down, 200, 100);
    // 101 x 2 = 202 and 52 x 2 = 104.
    ExpectEvent(in.Translate(MouseMotion(101, 52)), Kind::Move, 202, 104);
    ExpectEvent(in.Translate(MouseButton(SDL_MOUSEBUTTONUP, 101, 52)), Kind::Up, 202, 104);
}

TEST(SdlPointerInput, OnlyTheLeftButtonIsThePointer) {
    PointerInput in;
    EXPECT_FALSE(in.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(in.Translate(MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE)));
}

TEST(SdlPointerInput, FingersArePlacedByFractionOfTheDrawable) {
    PointerInput in;
    in.SetGeometry({2, 2}, {1280, 720});
    // 0.25 x 1280 = 320 and 0.5 x 720 = 360. The window scale of 2 plays no part; applying it as
    // well would give 640.
    ExpectEvent(in.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f)), Kind::Down, 320, 360);
    ExpectEvent(in.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)), Kind::Move, 640, 360);
    ExpectEvent(in.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f)), Kind::Up, 640, 540);
}

TEST(SdlPointerInput, ATouchCountsOnceAndOnlyTheFirstFingerLeads) {
    PointerInput in;
    in.SetGeometry({1, 1}, {100, 100});
    // Nine events go in and three come out: finger 1's down, motion and up. Finger 2 and the plain
    // mouse are ignored while finger 1 leads, and the SDL_TOUCH_MOUSEID events are dropped even
    // after it lifts, as the last one shows.
    std::vector<SDL_Event> events = {
        Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f),
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // SDL's copy of the touch
        Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),                                         // a second finger
        Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
        MouseMotion(50, 50),  // the mouse while a finger leads
        Finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f),
        Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
        Finger(SDL_FINGERUP, 1, 0.3f, 0.3f),
        MouseButton(SDL_MOUSEBUTTONUP, 30, 30, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
    };
    std::vector<PointerEvent> out;
    for (const SDL_Event& e : events)
        if (auto p = in.Translate(e)) out.push_back(*p);
    // The checks below index three elements, so a wrong count has to stop the test here.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::Down);
    EXPECT_EQ(out[1].kind, Kind::Move);
    EXPECT_FLOAT_EQ(out[1].x, 20);
    EXPECT_EQ(out[2].kind, Kind::Up);
    EXPECT_FLOAT_EQ(out[2].x, 30);
    // With the finger up, the mouse is the pointer again; the next finger leads next.
    ExpectEvent(in.Translate(MouseMotion(40, 41)), Kind::Move, 40, 41);
    // Finger 2 was ignored earlier, yet it leads now that no finger is down: 0.5 x 100 = 50.
    ExpectEvent(in.Translate(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)), Kind::Down, 50, 50);
}

TEST(SdlLifecycle, BackgroundAndForegroundPauseAndResume) {
    struct Case {
        const char* name;
        SDL_Event event;
        Lifecycle want;
    };
    SDL_Event quit{}, background{}, foreground{}, key{};
    quit.type = SDL_QUIT;
    background.type = SDL_APP_WILLENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    key.type = SDL_KEYDOWN;
    // The last two rows make sure that a window event or a key press with no bearing on visibility
    // changes nothing.
    const Case cases[] = {
        {"quit", quit, Lifecycle::Quit},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), Lifecycle::Pause},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), Lifecycle::Pause},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), Lifecycle::Resume},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), Lifecycle::Resume},
        {"phone to the background", background, Lifecycle::Pause},
        {"phone to the foreground", foreground, Lifecycle::Resume},
        {"resized", WindowEvent(SDL_WINDOWEVENT_RESIZED), Lifecycle::None},
        {"a key", key, Lifecycle::None},
    };
    for (const Case& c : cases) EXPECT_EQ(sdlback::LifecycleOf(c.event), c.want) << c.name;
}

}  // namespace
