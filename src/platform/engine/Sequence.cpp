/*
 * Runs coroutines as sequences that advance a step at a time, and calls component methods by name
 * after a delay or at intervals. Launch runs the first step at once; each co_await then stores
 * what it waits for in the SequenceState, and Tick resumes the sequence when Ready finds that wait
 * over. Finish is where a launched coroutine is destroyed, whether it ran out or was stopped.
 * Entries stay in the list, marked done, until the end of the tick, so a step may start or stop
 * other sequences during the pass.
 */
#include "platform/engine/Sequence.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// The scheduler built last is the current one; it remembers the one before and puts it back when
// it goes.
SequenceScheduler* g_current = nullptr;
// Game time may be summed from many frame times; a wait of 1 s over 50 frames of 0.02 s must
// end on the 50th frame, not the 51st.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// ---- handles ----

bool SequenceHandle::Running() const { return state_ && !state_->done; }

const std::string& SequenceHandle::Name() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

// ---- Sequence ----

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    // One Sequence owns a coroutine at a time: the old one is destroyed and the source emptied, so
    // neither is destroyed twice.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// Rethrows to learn the type; anything not derived from std::exception keeps the default text.
// Returning normally takes the coroutine to its final suspend point, so Resume sees it done and
// finishes it.
void Sequence::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Sequence " + (state ? state->name : std::string("?")) + " ended by an exception: " + what);
}

// Awaiting a Sequence launches it as an entry of its own with the same owner, and its first step
// runs here. The nested link lets Finish end the child with its parent. With no scheduler or an
// empty sequence, other stays null and the await does not suspend.
Sequence::promise_type::Awaiter Sequence::promise_type::await_transform(Sequence&& nested) {
    Awaiter a{Awaiter::Kind::Other, 0, {}, {}};
    SequenceScheduler* s = SequenceScheduler::Current();
    if (s && state && nested.Valid()) {
        a.other = s->Launch(state->owner, "", std::move(nested));
        state->nested = a.other;
    }
    return a;
}

// A nested sequence that ended in its first step, or a condition already true, costs no frame.
// Frame and Seconds waits do suspend, even for 0 seconds.
bool Sequence::promise_type::Awaiter::await_ready() const noexcept {
    if (kind == Kind::Other) return !other || other->done;
    if (kind == Kind::Until) return !condition || condition();
    return false;
}

bool Sequence::promise_type::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    SequenceState* s = h.promise().state;
    // Returning false resumes the coroutine at once; without a state there is nowhere to record
    // the wait.
    if (!s) return false;
    s->wait = kind;
    s->resumeAt = Time::Now() + seconds;
    s->condition = std::move(condition);
    s->other = std::move(other);
    return true;
}

// ---- scheduler ----

SequenceScheduler::SequenceScheduler() : previous_(g_current) { g_current = this; }

SequenceScheduler::~SequenceScheduler() {
    StopEverything();
    if (g_current == this) g_current = previous_;
}

SequenceScheduler* SequenceScheduler::Current() { return g_current; }

std::shared_ptr<SequenceState> SequenceScheduler::Launch(Component* owner, std::string name, Sequence seq) {
    auto st = std::make_shared<SequenceState>();
    st->name = std::move(name);
    st->owner = owner;
    st->handle = seq.handle_;
    seq.handle_ = nullptr;
    st->startFrame = frame_;
    st->order = nextOrder_++;
    st->handle.promise().state = st.get();
    // Listed before its first step, so a Stop or StopAll made inside that step finds it.
    entries_.push_back(st);
    Resume(*st);  // the first step runs inside the call that starts it
    return st;
}

SequenceHandle SequenceScheduler::Start(Component* owner, std::string name, Sequence seq) {
    if (!seq.Valid()) return {};
    return SequenceHandle(Launch(owner, std::move(name), std::move(seq)));
}

void SequenceScheduler::Resume(SequenceState& s) {
    if (s.done) return;
    s.running = true;
    // The old wait is dropped before resuming, because the step stores its next wait in these same
    // fields.
    s.condition = nullptr;
    s.other.reset();
    s.handle.resume();
    s.running = false;
    if (s.stopRequested || s.handle.done()) Finish(s);
}

void SequenceScheduler::Finish(SequenceState& s) {
    if (s.done) return;
    // Marked done and detached first: destroying the coroutine runs the destructors of its locals,
    // and a stop coming back from there must find nothing left to do.
    s.done = true;
    auto h = s.handle;
    s.handle = nullptr;
    std::shared_ptr<SequenceState> nested = std::move(s.nested);
    s.condition = nullptr;
    s.other.reset();
    // If the child is the one running, as when it stops its own parent, Kill only flags it and it
    // ends once its step suspends.
    if (nested) Kill(*nested);
    if (h) h.destroy();
}

void SequenceScheduler::Kill(SequenceState& s) {
    if (s.done) return;
    if (s.running) {
        // Stopped from inside its own step: it ends when that step suspends.
        s.stopRequested = true;
        return;
    }
    Finish(s);
}

// Nested sequences have an empty name and never match here; they end through their parent. The
// loop goes by index because ending a sequence can run code that adds entries.
void SequenceScheduler::Stop(Component* owner, const std::string& name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SequenceState* e = entries_[i].get();
        if (e->owner == owner && !e->name.empty() && e->name == name) Kill(*e);
    }
}

void SequenceScheduler::StopAll(Component* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SequenceState* e = entries_[i].get();
        if (e->owner == owner) Kill(*e);
    }
}

void SequenceScheduler::StopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SequenceState* e = entries_[i].get();
        e->running = false;
        Kill(*e);
    }
    entries_.clear();
    repeats_.clear();
}

bool SequenceScheduler::Ready(const SequenceState& s, double now) const {
    using Kind = Sequence::promise_type::Awaiter::Kind;
    switch (s.wait) {
        case Kind::Frame: return true;
        // With resumeAt 10.5, a time of 10.4999995 is accepted and 10.49 is not.
        case Kind::Seconds: return now + kTimeSlack >= s.resumeAt;
        case Kind::Until: return !s.condition || s.condition();
        case Kind::Other: return !s.other || s.other->done;
    }
    return true;
}

// Entries are only added while sequences run and leave at the end of a tick (or all at once
// when everything stops), so plain pointers to them stay good through a pass.
void SequenceScheduler::Tick(double now, std::uint64_t frame) {
    // Set before any step runs, so sequences launched in this pass carry this frame number and are
    // skipped by the startFrame check.
    frame_ = frame;
    // Sequences started during this tick have had their first step; they go on next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState* e = entries_[i].get();
        if (e->done || e->startFrame >= frame) continue;
        if (!Ready(*e, now)) continue;
        Resume(*e);
        // A parent normally sits before its child: with the parent at 0 and the child at 1, the
        // parent's turn has passed when the child ends, so it is resumed here. Waiters after i get
        // their own turn later in the pass.
        if (e->done) ReleaseWaiters(i, *e);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->done; }), entries_.end());

    std::size_t n = repeats_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (repeats_[i].cancelled || now + kTimeSlack < repeats_[i].next) continue;
        // Copied out because the called method may use Invoke, which can reallocate repeats_.
        Component* owner = repeats_[i].owner;
        std::string method = repeats_[i].method;
        // Counted from the due time, not from now, so the rhythm does not drift: due at 1.0 with
        // period 0.5 and called at 1.02, it is next due at 1.5. After a long frame it catches up
        // by one call per tick.
        if (repeats_[i].period > 0) repeats_[i].next += repeats_[i].period;
        else repeats_[i].cancelled = true;
        if (!owner->CallMessage(method, {}))
            Log::Warning("Invoke " + method + " has no receiver on " + owner->gameObject().Path());
    }
    repeats_.erase(std::remove_if(repeats_.begin(), repeats_.end(), [](auto& r) { return r.cancelled; }), repeats_.end());
}

// A sequence that ends lets the ones waiting on it go on in the same frame, also those whose
// turn in this frame has already passed.
void SequenceScheduler::ReleaseWaiters(std::size_t before, const SequenceState& finished) {
    using Kind = Sequence::promise_type::Awaiter::Kind;
    for (std::size_t j = 0; j < before && j < entries_.size(); ++j) {
        SequenceState* w = entries_[j].get();
        if (w->done || w->wait != Kind::Other || w->other.get() != &finished || w->startFrame >= frame_) continue;
        Resume(*w);
        // Passes the release up a chain: if A waits on B and B on C, the end of C can finish B and
        // then resume A in the same frame. The bound shrinks at each level, so this ends.
        if (w->done) ReleaseWaiters(j, *w);
    }
}

// An empty name counts all of the owner's unfinished sequences, nested ones included.
int SequenceScheduler::CountRunning(const Component* owner, const std::string& name) const {
    int n = 0;
    for (auto& e : entries_)
        if (!e->done && e->owner == owner && (name.empty() || e->name == name)) ++n;
    return n;
}

// The pointers are borrowed; the scheduler drops finished entries at the end of a tick.
std::vector<const SequenceState*> SequenceScheduler::Running() const {
    std::vector<const SequenceState*> out;
    for (auto& e : entries_) if (!e->done) out.push_back(e.get());
    return out;
}

// A negative delay counts as 0, and a period of 0 or less means a single call. Asked at time 10
// with delay 2 and period 0.5, the calls fall due at 12, 12.5, 13 and so on.
void SequenceScheduler::Invoke(Component* owner, std::string method, double delay, double period) {
    repeats_.push_back({owner, std::move(method), Time::Now() + std::max(0.0, delay), period});
}

// Only marks the entries, since a method called from Tick's loop may cancel while that loop is
// indexing the list; Tick removes them afterwards. An empty method name cancels all of the
// owner's.
void SequenceScheduler::CancelInvoke(Component* owner, const std::string& method) {
    for (auto& r : repeats_)
        if (r.owner == owner && (method.empty() || r.method == method)) r.cancelled = true;
}

bool SequenceScheduler::IsInvoking(const Component* owner, const std::string& method) const {
    for (auto& r : repeats_)
        if (!r.cancelled && r.owner == owner && (method.empty() || r.method == method)) return true;
    return false;
}

}  // namespace engine
