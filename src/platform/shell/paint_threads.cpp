// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's raster engine shares out its fills on QThreadPool::globalInstance(). The pool never
// learns that a thread of its own failed to start: it counts that thread as busy for good and
// leaves with it whatever it handed it. Idle threads it keeps for half a minute, then lets go,
// and starts new ones when the window next paints, perhaps under a limit that has bitten since.
// Here the pool gets every thread it may use at the start, no more than can be had then, and
// keeps them.
#include "platform/shell/paint_threads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace platform {
namespace {

// Enough to share out the fills of a window; more would only hold stacks.
constexpr int kMostPaintThreads = 4;
// A fill's piece needs a few pages of stack; the system's default would hold 8 MiB of address
// space a thread.
constexpr uint kPaintThreadStack = 1u << 20;
// A thread once created runs within a moment: this only bounds a machine swamped by other work.
constexpr int kStartMilliseconds = 5000;

// Where the threads made to count them wait until all have been made.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

void* waitAtGate(void* gate) {
    auto& at = *static_cast<Gate*>(gate);
    std::unique_lock lock(at.mutex);
    at.opened.wait(lock, [&at] { return at.open; });
    return nullptr;
}

// How many of `wanted` threads with the pool's stack can be running at once now. Each is made
// and held until all are made or one cannot be; then all end, and their stacks, which the
// system keeps for the next threads of that size, serve the pool's.
int threadsThatCanRun(int wanted) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return 0;
    pthread_attr_setstacksize(&attributes, kPaintThreadStack);
    Gate gate;
    std::vector<pthread_t> threads;
    threads.reserve(static_cast<std::size_t>(wanted));
    pthread_t thread{};
    while (std::ssize(threads) < wanted &&
           pthread_create(&thread, &attributes, waitAtGate, &gate) == 0)
        threads.push_back(thread);
    pthread_attr_destroy(&attributes);
    {
        const std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    for (const pthread_t made : threads)
        pthread_join(made, nullptr);
    return static_cast<int>(threads.size());
}

} // namespace

void StartPaintThreads() {
    const int count =
        threadsThatCanRun(std::clamp(QThread::idealThreadCount(), 1, kMostPaintThreads));
    // Without a single thread to be had, nothing done here could help.
    if (count == 0)
        return;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(kPaintThreadStack);
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(count);
    // Each task holds its thread until all have started, so that each is given a thread of its
    // own; the state is shared, as a task may start after the wait below has given up on it.
    struct Start {
        QSemaphore started;
        QSemaphore release;
    };
    const auto start = std::make_shared<Start>();
    for (int i = 0; i < count; ++i) {
        pool->start([start] {
            start->started.release();
            start->release.acquire();
        });
    }
    start->started.tryAcquire(count, kStartMilliseconds);
    start->release.release(count);
}

} // namespace platform
