/*
 * Runs queued closures on a fixed set of threads that share one mutex-guarded deque. Push adds a
 * closure and wakes one thread; each thread loops in Work until the destructor raises the stop
 * flag.
 */
#include "platform/engine/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or a worker between testing the flag and sleeping would miss the
        // wake and join would hang.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned WorkerPool::UsableCores() {
#ifdef __linux__
    // A process pinned to two cores (taskset) must not start a thread for every core there is.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

WorkerPool& WorkerPool::Shared() {
    // One usable core gives 1 thread, 8 give 7, 16 give 8.
    static WorkerPool pool(std::clamp(UsableCores(), 2u, 9u) - 1);
    return pool;
}

void WorkerPool::Push(std::function<void()> job, bool first) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (first) jobs_.push_front(std::move(job));
        else jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Empty here means stopping; jobs still queued are run first.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so other threads can push and take jobs meanwhile.
        job();
    }
}

}  // namespace engine
