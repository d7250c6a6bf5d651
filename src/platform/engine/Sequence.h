#pragma once
// Sequences: resumable routines of one component, written as C++20 coroutines.
//
//   Sequence C_Fade::IEFade(float speed) {        // parameters by value, never references
//       for (float step = 0; step < 1; step += Time::DeltaTime() * speed) {
//           Apply(step);
//           co_await NextFrame{};
//       }
//   }
//   StartSequence("IEFade", IEFade(2.0f));        // the first step runs inside this call
//
// Waits: NextFrame{}, WaitSeconds{s}, WaitUntil{predicate}, a Sequence (runs it nested, to its
// end) or a SequenceHandle returned by StartSequence (waits until that one ends or is stopped).
// Several instances of one name may run at once; StopSequence(name) stops all of them.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Sequence;
struct SequenceState;

struct NextFrame {};
struct WaitSeconds { double seconds; };
struct WaitUntil { std::function<bool()> condition; };

// Refers to a started sequence; co_await on it waits until it has ended or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool Running() const;
    const std::string& Name() const;

private:
    friend class Sequence;
    std::shared_ptr<SequenceState> state_;
};

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;  // set when the sequence is started
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            enum class Kind { Frame, Seconds, Until, Other } kind;
            double seconds = 0;
            std::function<bool()> condition;
            std::shared_ptr<SequenceState> other;
            bool await_ready() const noexcept;
            bool await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame) { return {Awaiter::Kind::Frame, 0, {}, {}}; }
        Awaiter await_transform(WaitSeconds w) { return {Awaiter::Kind::Seconds, w.seconds, {}, {}}; }
        Awaiter await_transform(WaitUntil w) { return {Awaiter::Kind::Until, 0, std::move(w.condition), {}}; }
        Awaiter await_transform(const SequenceHandle& h) { return {Awaiter::Kind::Other, 0, {}, h.state_}; }
        Awaiter await_transform(Sequence&& nested);
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle_); }

private:
    friend class SequenceScheduler;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Internal record of one running sequence.
struct SequenceState {
    std::string name;
    Component* owner = nullptr;
    std::coroutine_handle<Sequence::promise_type> handle;
    std::uint64_t startFrame = 0;
    std::uint64_t order = 0;
    bool done = false;
    bool running = false;        // inside resume() right now
    bool stopRequested = false;  // stopped while running; destroyed once it suspends
    Sequence::promise_type::Awaiter::Kind wait = Sequence::promise_type::Awaiter::Kind::Frame;
    double resumeAt = 0;
    std::function<bool()> condition;
    std::shared_ptr<SequenceState> other;  // the sequence it waits for
    std::shared_ptr<SequenceState> nested; // an anonymous nested sequence it runs; stops with it
};

// One per engine: every running sequence in start order, and the repeated calls.
class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();
    static SequenceScheduler* Current();

    SequenceHandle Start(Component* owner, std::string name, Sequence seq);
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    void StopEverything();
    void BeginFrame(std::uint64_t frame) { frame_ = frame; }  // sequences started from now wait for the next frame
    void Tick(double now, std::uint64_t frame);

    int CountRunning(const Component* owner, const std::string& name) const;  // name "" = any
    std::vector<const SequenceState*> Running() const;

    // Repeated calls by name: the owner's message `method` after `delay`, then every `period`
    // seconds (once when period <= 0).
    void Invoke(Component* owner, std::string method, double delay, double period);
    void CancelInvoke(Component* owner, const std::string& method);  // "" cancels all of owner's
    bool IsInvoking(const Component* owner, const std::string& method) const;

private:
    friend struct Sequence::promise_type;
    std::shared_ptr<SequenceState> Launch(Component* owner, std::string name, Sequence seq);
    void Resume(SequenceState& s);
    void Kill(SequenceState& s);
    void Finish(SequenceState& s);
    bool Ready(const SequenceState& s, double now) const;
    void ReleaseWaiters(std::size_t before, const SequenceState& finished);

    struct Repeat {
        Component* owner;
        std::string method;
        double next;
        double period;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<SequenceState>> entries_;
    std::vector<Repeat> repeats_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t frame_ = 0;
    SequenceScheduler* previous_;
};

}  // namespace engine
