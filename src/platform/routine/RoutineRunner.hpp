#pragma once
// Runs the started routines of one world. Every routine is bound to an owner
// (a behaviour); it never resumes after that owner is destroyed or disabled by
// deactivation, and StopAll(owner) ends all of them at once.
//
// Timing: a started routine runs at once up to its first wait. Waiting ones
// resume in the routine phase of a later frame, never in the frame in which
// they began to wait, and all of a frame's routines read the same clock.
#include "platform/routine/Routine.hpp"
#include "platform/core/Lifetime.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorbel {

class Clock;

struct RoutineTask {
    enum class WaitKind { None, Frame, Seconds, Realtime, Until, Routine };

    std::uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> leaf;
    LifeToken owner;
    const void* ownerKey = nullptr;
    std::shared_ptr<RoutineHandle::Status> status;

    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    std::int64_t suspendFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineHandle::Status> waitFor;
    double overshoot = 0;

    int executing = 0;
    bool killed = false;
    bool finished = false;

    /// The routine being resumed right now; null outside routine code.
    static RoutineTask* Current();
};

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Starts the routine and runs it up to its first wait. An ended handle if it never waits.
    RoutineHandle Start(Routine routine, LifeToken owner, const void* ownerKey);
    /// Ends one routine; one that is running right now ends at its next wait.
    void Stop(const RoutineHandle& handle);
    /// Ends every routine of the owner, as Stop does.
    void StopAll(const void* ownerKey);
    /// Ends every routine.
    void Clear();

    /// The routine phase of a frame: resumes each routine whose wait is over.
    void Tick();
    /// Ends the routines whose owner is gone; called after the frame's destruction.
    void Sweep();

    std::size_t Count() const;
    std::size_t CountOwnedBy(const void* ownerKey) const;
    const Clock& clock() const { return clock_; }

private:
    void Resume(RoutineTask& task);
    void Kill(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool Ready(RoutineTask& task) const;
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace zorbel
