/*
 * Makes up random pointer gestures and gives them out frame by frame. When the queue is empty,
 * BeforeFrame has Plan draw one gesture, cut it to the events still allowed and queue it; the
 * queue then drains as its waits run down. Every random choice draws from the same generator, so
 * adding, dropping or reordering a draw changes what a given seed plays.
 */
#include "app/Monkey.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/sdk/StandInAds.h"
#include "app/AutoplayStrategy.h"

namespace app {

namespace {

using Kind = engine::PointerEvent::Kind;
using engine::Vec2;
using engine::Vec3;

// How often each gesture comes, out of the sum.
constexpr int kWeights[] = {30, 6, 28, 8, 10, 18};  // tap, fast tap, drag, long press, burst, idle
// Indexed by Gesture, as the weights are, so both arrays and the enum must keep one order. The
// weights add up to 100: a tap comes about 30 times in 100.
const char* const kNames[] = {"taps", "fast taps", "drags", "long presses", "bursts", "idle gaps"};

}  // namespace

// The constant makes this stream differ from one started with the run's seed itself, while the
// same seed still gives the same monkey.
Monkey::Monkey(engine::Engine& engine, const sdk::StandInAds* ads, std::uint64_t seed, long events)
    : engine_(engine), ads_(ads), random_(seed ^ 0x6d6f6e6b6579ull), events_(events), view_(engine) {}

std::string Monkey::Summary() const {
    std::string parts;
    for (int g = 0; g < kGestures; ++g) parts += std::string(g ? ", " : "") + kNames[g] + " " + std::to_string(counts_[g]);
    std::string screens;
    for (const std::string& name : screens_) screens += (screens.empty() ? "" : ", ") + name;
    return "monkey: " + std::to_string(given_) + " events (" + parts + ") over " + std::to_string(frames_) +
           " frames, on " + std::to_string(screens_.size()) + " screens (" + screens + ")";
}

void Monkey::NoteScreen() {
    if (view_.Loading()) screens_.insert("loading");
    else if (view_.MenuShown()) screens_.insert("menu");
    else if (view_.Game()) screens_.insert(LevelName(view_.Screen()));
    // Not an else branch: an ad is noted besides the screen it came up on.
    if (ads_ && ads_->FullscreenShowing() != sdk::FullscreenFormat::None) screens_.insert("full-screen ad");
}

void Monkey::BeforeFrame(std::vector<engine::PointerEvent>& out) {
    ++frames_;
    if (planned_.empty() && given_ < events_) Plan();
    while (!planned_.empty()) {
        Planned& p = planned_.front();
        // An entry that comes to the front with wait 2 holds this call and the next, and goes out
        // on the one after, two frames behind its predecessor. Wait 0 goes out in the same frame
        // as its predecessor.
        if (p.wait > 0) {
            --p.wait;
            return;
        }
        if (p.real) {
            out.push_back(p.event);
            ++given_;
        }
        planned_.pop_front();
    }
}

// Both ends are included, so Frames(0, 2) == 0 comes one time in three. It also serves for choices
// that are not frame counts.
int Monkey::Frames(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

void Monkey::Add(int wait, Kind kind, Vec2 at) { gesture_.push_back({wait, true, {kind, at.x, at.y}}); }

// One gesture, cut short when it would go past the number of events asked for; a cut one
// still lets go.
void Monkey::Plan() {
    NoteScreen();
    gesture_.clear();
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    auto g = static_cast<Gesture>(pick(random_));
    ++counts_[g];
    int gap = Frames(0, 20);
    switch (g) {
        case kTap: {
            Vec2 p = Target();
            Add(gap, Kind::Down, p);
            Add(Frames(1, 8), Kind::Up, p);
            break;
        }
        case kFastTap: {  // pressed and let go within one frame
            Vec2 p = Target();
            Add(gap, Kind::Down, p);
            Add(0, Kind::Up, p);
            break;
        }
        case kDrag: {
            Vec2 from = Target();
            // An even chance between a second target and a point 10 to 400 pixels away at most on
            // each axis.
            Vec2 to = Frames(0, 1) ? Target() : Near(from, static_cast<float>(Frames(10, 400)));
            int steps = Frames(2, 40);
            Add(gap, Kind::Down, from);
            for (int i = 1; i <= steps; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(steps);
                // Three moves in four come one frame after the last; the others wait 0, 2 or 4
                // frames, so moves can share a frame or the drag can pause. Each strays up to 6
                // pixels from the straight line on either axis.
                Add(Frames(0, 3) ? 1 : Frames(0, 2) * 2, Kind::Move, Near(from + (to - from) * t, 6));
            }
            // Lets go exactly where the last move ended, stray included. There are at least two
            // steps, so the last entry is a move.
            Add(Frames(0, 3), Kind::Up, {gesture_.back().event.x, gesture_.back().event.y});
            break;
        }
        case kLongPress: {
            Vec2 p = Target();
            Add(gap, Kind::Down, p);
            for (int i = Frames(0, 3); i > 0; --i) Add(Frames(10, 40), Kind::Move, Near(p, 4));
            Add(Frames(30, 150), Kind::Up, Near(p, 4));
            break;
        }
        case kBurst: {
            Vec2 p = Target();
            for (int i = Frames(3, 8); i > 0; --i) {
                Vec2 q = Near(p, 30);
                // The gap belongs before the first press alone; gesture_ was emptied above, so it
                // is empty just for that one.
                Add(gesture_.empty() ? gap : Frames(0, 2), Kind::Down, q);
                Add(Frames(0, 2), Kind::Up, q);
            }
            break;
        }
        case kIdle:  // long enough now and then for a picker or an ad's pacing to run out
            gesture_.push_back({Frames(0, 9) ? Frames(5, 250) : Frames(250, 700), false, {}});
            break;
        case kGestures: break;
    }
    long real = 0;
    for (std::size_t i = 0; i < gesture_.size(); ++i) {
        if (!gesture_[i].real) continue;
        // Entry i is the first one too many. With 3 events left, a down followed by four moves and
        // an up is cut to down, move, move, and the last move is turned into the up.
        if (++real > events_ - given_) {
            gesture_.resize(i);
            if (!gesture_.empty() && gesture_.back().event.kind != Kind::Up) gesture_.back().event.kind = Kind::Up;
            break;
        }
    }
    planned_.insert(planned_.end(), gesture_.begin(), gesture_.end());
    // A gesture cut to nothing still takes a frame, so a run always moves on.
    if (planned_.empty()) planned_.push_back({1, false, {}});
}

// Where a gesture starts: a full-screen ad's close button now and then, a shape that takes
// presses, or any pixel.
Vec2 Monkey::Target() {
    // The draw is made just while an ad is up, one time in three. In the braces below, x is drawn
    // before y, as braced lists are evaluated left to right.
    if (ads_ && ads_->FullscreenShowing() != sdk::FullscreenFormat::None && Frames(0, 2) == 0) {
        sdk::PixelRect close = ads_->CloseButtonRect();
        if (!close.Empty()) {
            std::uniform_real_distribution<float> u(0, 1);
            return {close.x + close.w * u(random_), close.y + close.h * u(random_)};
        }
    }
    Vec2 p;
    // Half the time a shape is tried; if no point of one lands on the frame, any pixel will do.
    if (Frames(0, 1) && ShapePixel(p)) return p;
    return AnyPixel();
}

Vec2 Monkey::AnyPixel() {
    float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
    std::uniform_real_distribution<float> x(0, w - 1), y(0, h - 1);
    // Four outcomes in 25 go to the left edge, the right edge, the top edge or a corner; the other
    // 21 fall anywhere. The last pixel is w - 1, not w.
    switch (Frames(0, 24)) {  // the edges and corners too
        case 0: return {0, y(random_)};
        case 1: return {w - 1, y(random_)};
        case 2: return {x(random_), 0};
        case 3: return {static_cast<float>(Frames(0, 1)) * (w - 1), static_cast<float>(Frames(0, 1)) * (h - 1)};
        default: return {x(random_), y(random_)};
    }
}

// A point of a shape that is switched on, as the camera shows it.
bool Monkey::ShapePixel(Vec2& out) {
    const engine::Camera* cam = engine_.MainCamera();
    if (!cam) return false;
    std::vector<const engine::GameObject*> shapes;
    for (const auto& o : engine_.Objects()) {
        const auto* box = o->GetComponent<engine::BoxCollider>();
        if (box && box->enabled() && o->ActiveInHierarchy()) shapes.push_back(o.get());
    }
    if (shapes.empty()) return false;
    float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
    std::uniform_real_distribution<float> u(-0.5f, 0.5f);
    // A shape may lie outside the view, so a few are tried before giving up.
    for (int tries = 0; tries < 4; ++tries) {
        const engine::GameObject* o = shapes[std::uniform_int_distribution<std::size_t>(0, shapes.size() - 1)(random_)];
        const auto* box = o->GetComponent<engine::BoxCollider>();
        Vec3 local = box->center + Vec3{u(random_) * box->size.x, u(random_) * box->size.y, 0};
        Vec2 bottomLeft = cam->WorldToScreenPoint(o->transform.TransformPoint(local));
        if (bottomLeft.x >= 0 && bottomLeft.y >= 0 && bottomLeft.x < w && bottomLeft.y < h) {
            // The camera counts y from the bottom and pointer events from the top: in a frame 720
            // high, 100 becomes 620.
            out = {bottomLeft.x, h - bottomLeft.y};
            return true;
        }
    }
    return false;
}

// Each axis is moved on its own, so the result lies in a square around p, not a circle, and is
// then held inside the frame.
Vec2 Monkey::Near(Vec2 p, float radius) {
    std::uniform_real_distribution<float> u(-radius, radius);
    float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
    return {std::clamp(p.x + u(random_), 0.0f, w - 1), std::clamp(p.y + u(random_), 0.0f, h - 1)};
}

}  // namespace app
