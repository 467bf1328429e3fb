/*
 * Drives coroutines as tasks. A task owns its root routine and remembers a leaf, the innermost
 * suspended frame, which is what gets resumed. Resume publishes the task and its clock in
 * thread-local pointers, and the awaiters reached during that resume use them to record what the
 * task waits for. Tick later has Ready test that record. Kill and Finish mark a task as ended, and
 * Compact takes it off the list when no tick is walking it.
 */
#include "platform/routine/RoutineRunner.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>
#include <cassert>

namespace zorbel {
namespace {

// Routines resume each other only through Start (a routine starting another
// runs it at once), so the tasks being resumed form a stack.
thread_local RoutineTask* currentTask = nullptr;
thread_local const Clock* currentClock = nullptr;

RoutineTask& RequireTask() {
    assert(currentTask && "a Wait was awaited outside a started routine; start it with StartRoutine");
    if (!currentTask) std::terminate();
    return *currentTask;
}

// The stored frame number is what makes Ready refuse the same frame: a wait begun in frame 10 can
// end in frame 11 at the earliest.
void Suspend(std::coroutine_handle<> h, RoutineTask::WaitKind kind) {
    RoutineTask& t = RequireTask();
    t.leaf = h;
    t.wait = kind;
    t.suspendFrame = currentClock->frameCount();
}

}  // namespace

RoutineTask* RoutineTask::Current() { return currentTask; }

// A nested routine that ends passes control straight to the one awaiting it, which becomes the
// leaf again. A root has no continuation, so the no-op handle lets control return to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto next = h.promise().continuation;
    if (!next) return std::noop_coroutine();
    if (currentTask) currentTask->leaf = next;
    return next;
}

// The child runs inside the parent's task. Making it the leaf means that a wait in the child holds
// up the whole chain, and the parent goes on only when the child ends.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    if (currentTask) currentTask->leaf = child;
    return child;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, RoutineTask::WaitKind::Routine);
    currentTask->waitFor = status;
}

void Wait::Seconds::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, RoutineTask::WaitKind::Seconds);
    currentTask->wakeTime = currentClock->time() + seconds;
}

// Ready has set the overshoot just before Tick resumed this task, so it belongs to the wait that
// is ending.
double Wait::Seconds::await_resume() const noexcept { return currentTask ? currentTask->overshoot : 0; }

void Wait::SecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, RoutineTask::WaitKind::Realtime);
    currentTask->wakeTime = currentClock->unscaledTime() + seconds;
}

double Wait::SecondsRealtime::await_resume() const noexcept { return currentTask ? currentTask->overshoot : 0; }

void Wait::NextFrame::await_suspend(std::coroutine_handle<> h) const { Suspend(h, RoutineTask::WaitKind::Frame); }

void Wait::Until::await_suspend(std::coroutine_handle<> h) {
    Suspend(h, RoutineTask::WaitKind::Until);
    currentTask->until = std::move(condition);
}

RoutineRunner::RoutineRunner(const Clock& clock) : clock_(clock) {}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Routine routine, LifeToken owner, const void* ownerKey) {
    auto status = std::make_shared<RoutineHandle::Status>();
    if (!routine.valid() || routine.done()) {
        status->ended = true;
        return RoutineHandle(status);
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = status->id = nextId_++;
    task->leaf = routine.handle_;
    task->root = std::move(routine);
    task->owner = std::move(owner);
    task->ownerKey = ownerKey;
    task->status = status;
    // The reference outlives any growth of tasks_ by nested starts, since the vector holds
    // pointers. Listing the task before its first run lets its own code find it through StopAll.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
    if (!ticking_) Compact();
    return RoutineHandle(status);
}

void RoutineRunner::Resume(RoutineTask& task) {
    // A routine may start another, which runs at once inside this call, so the outer task and
    // clock are put back afterwards.
    RoutineTask* previousTask = currentTask;
    const Clock* previousClock = currentClock;
    currentTask = &task;
    currentClock = &clock_;
    task.wait = RoutineTask::WaitKind::None;
    // While this count is above zero, Kill leaves the frame alone, because destroying a coroutine
    // that is running is undefined.
    ++task.executing;
    task.leaf.resume();
    --task.executing;
    currentTask = previousTask;
    currentClock = previousClock;

    if (task.root.done()) {
        if (auto& e = task.root.handle_.promise().exception) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                Log::Error("Routine stopped by an error: {0}", ex.what());
            } catch (...) {
                Log::Error("Routine stopped by an unknown error");
            }
        }
        Finish(task);
    } else if (task.killed) {
        // The routine was stopped during its own run; now that it has suspended, its frame can be
        // destroyed.
        Finish(task);
    }
}

void RoutineRunner::Finish(RoutineTask& task) {
    task.finished = true;
    task.status->ended = true;
    if (task.executing == 0) {
        // Destroying the frame runs the routine's scope guards, which may stop or
        // start routines themselves: take it out of the task first.
        Routine dead = std::move(task.root);
        task.until = nullptr;
    }
}

void RoutineRunner::Kill(RoutineTask& task) {
    if (task.finished) return;
    task.killed = true;
    // Handles report the end at once, even when a running task has to reach its next suspension
    // before Finish.
    task.status->ended = true;
    if (task.executing == 0) Finish(task);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (!handle.status_) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->id == handle.status_->id) Kill(*tasks_[i]);
    if (!ticking_) Compact();
}

void RoutineRunner::StopAll(const void* ownerKey) {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->ownerKey == ownerKey) Kill(*tasks_[i]);
    if (!ticking_) Compact();
}

void RoutineRunner::Clear() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) Kill(*tasks_[i]);
    if (!ticking_) Compact();
}

bool RoutineRunner::Ready(RoutineTask& t) const {
    if (clock_.frameCount() <= t.suspendFrame) return false;
    switch (t.wait) {
        case RoutineTask::WaitKind::None:
        case RoutineTask::WaitKind::Frame: return true;
        case RoutineTask::WaitKind::Seconds:
            // With a wake time of 2.50 and a clock of 2.52, the routine resumes with an overshoot
            // of 0.02. A clock short of the wake time by no more than the epsilon also counts as
            // due, with overshoot 0.
            t.overshoot = std::max(0.0, clock_.time() - t.wakeTime);
            return clock_.time() + kTimeEpsilon >= t.wakeTime;
        case RoutineTask::WaitKind::Realtime:
            t.overshoot = std::max(0.0, clock_.unscaledTime() - t.wakeTime);
            return clock_.unscaledTime() + kTimeEpsilon >= t.wakeTime;
        case RoutineTask::WaitKind::Until: return !t.until || t.until();
        case RoutineTask::WaitKind::Routine: return !t.waitFor || t.waitFor->ended;
    }
    return true;
}

void RoutineRunner::Tick() {
    ticking_ = true;
    // Tasks started during the loop are appended past this count. They have already run to their
    // first wait, so they are first looked at in the next tick.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished) continue;
        if (!t.owner.Alive()) {
            Kill(t);
            continue;
        }
        if (!Ready(t)) continue;
        if (t.finished) continue;  // a condition may have stopped it
        // Cleared before resuming, not after, since the routine may store its next condition or
        // awaited status during Resume.
        t.until = nullptr;
        t.waitFor = nullptr;
        Resume(t);
    }
    ticking_ = false;
    Compact();
}

void RoutineRunner::Sweep() {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (!tasks_[i]->owner.Alive()) Kill(*tasks_[i]);
    if (!ticking_) Compact();
}

void RoutineRunner::Compact() {
    // A frame destroyed here may start routines from its scope guards, which
    // pushes onto tasks_: move the dead out first and let them die after.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    // The stable partition keeps the survivors in starting order, which is the order Tick resumes
    // them in.
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const auto& t) { return !t->finished || t->executing > 0; });
    std::move(it, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(it, tasks_.end());
    for (auto& t : dead) t->root = Routine();
}

std::size_t RoutineRunner::Count() const {
    // A task killed while it is running still counts until Resume finishes it.
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

std::size_t RoutineRunner::CountOwnedBy(const void* ownerKey) const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [&](const auto& t) { return !t->finished && t->ownerKey == ownerKey; }));
}

}  // namespace zorbel
