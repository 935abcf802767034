#include "platform/session/detail/background_work.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::detail {

namespace {

// A screenshot's job holds 112 KB and a frame's at most 224 KB: this many keep a few megabytes
// waiting at most.
constexpr std::size_t queue_bound = 16;

// Enough workers for the encoders to keep up with a headless session, leaving the program's own
// core alone; never more than the machine has besides it. Asked once: the count is read from a
// file.
std::size_t worker_limit() {
    static const std::size_t limit = [] {
        unsigned cores = std::thread::hardware_concurrency();
        return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 6);
    }();
    return limit;
}

class worker_pool {
  public:
    ~worker_pool() {
        finish();
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    void run(std::function<void()> job) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return queue_.size() < queue_bound; });
        queue_.push_back(std::move(job));
        ++unfinished_;
        if (idle_ == 0 && workers_.size() < worker_limit()) start_worker();
        work_.notify_one();
    }

    void finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return unfinished_ == 0; });
    }

  private:
    // Called with the lock held. The new thread inherits a full signal mask.
    void start_worker() {
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        workers_.emplace_back([this] { work(); });
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            room_.notify_one();
            lock.unlock();
            job();
            lock.lock();
            if (--unfinished_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_, room_, done_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    std::size_t unfinished_ = 0; // queued or running
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

bool pool_made = false;

// Made at the first job; at the program's exit it finishes every job before its threads end (the
// jobs hold what they use themselves).
worker_pool& pool() {
    static worker_pool workers;
    pool_made = true;
    return workers;
}

} // namespace

void run_in_background(std::function<void()> job) {
    pool().run(std::move(job));
}

void finish_background_work() {
    if (pool_made) pool().finish();
}

} // namespace plat::detail
