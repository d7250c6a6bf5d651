#pragma once
// Background threads for work that must never hold up a frame: reading scene files ahead,
// rasterising pictures, decoding sounds. Jobs start in the order given. A job must not touch
// the scene or the engine's state; what it makes goes back to the main thread through its
// handle, and whoever starts jobs waits for them before the things they use go away.
//
// Waiting for a job that no thread has started yet runs it on the waiting thread, so a frame
// that needs one result at once never waits behind the whole queue.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

template <class R>
class Job {
public:
    Job() = default;
    bool Valid() const { return state_ != nullptr; }
    bool Ready() const {
        return state_ && state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The result, running the job here if no worker has taken it yet.
    const R& Get() const {
        if (state_->Claim()) state_->run();
        return state_->result.get();
    }

private:
    friend class WorkerPool;
    struct State {
        std::atomic<bool> claimed{false};
        std::function<void()> run;
        std::shared_future<R> result;
        bool Claim() { return !claimed.exchange(true); }
    };
    std::shared_ptr<State> state_;
};

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();  // finishes the jobs already given, then joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One thread fewer than this process may run on (the main thread keeps one), at least one.
    static WorkerPool& Shared();
    static unsigned UsableCores();

    template <class F>
    auto Run(F job) -> Job<std::invoke_result_t<F>> {
        return Start(std::move(job), false);
    }
    // Ahead of every job waiting: work a frame is waiting for now (a screenshot's parts).
    template <class F>
    auto RunFirst(F job) -> Job<std::invoke_result_t<F>> {
        return Start(std::move(job), true);
    }
    unsigned Threads() const { return static_cast<unsigned>(threads_.size()); }

private:
    template <class F>
    auto Start(F job, bool first) -> Job<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        Job<R> handle;
        handle.state_ = std::make_shared<typename Job<R>::State>();
        handle.state_->result = task->get_future().share();
        handle.state_->run = [task] { (*task)(); };
        Push([state = handle.state_] {
            if (state->Claim()) state->run();
        }, first);
        return handle;
    }
    void Push(std::function<void()> job, bool first);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
