#pragma once
// Routines: game code that does a step and then waits (a frame, some seconds,
// until something is true, or until another routine has ended), written as
// C++20 coroutines returning Routine.
//
//   Routine Seat::BlowUp_CR() {
//       co_await Wait::Seconds(0.5);
//       co_await Shake_CR();            // runs a nested routine to its end
//   }
//
// A Routine is a move-only handle to a suspended coroutine; it does nothing
// until a behaviour starts it (Behaviour::StartRoutine) or another routine
// awaits it. Dropping a handle, stopping the routine, or destroying its owner
// kills the coroutine at once: the frame is destroyed at its current
// suspension point, so clean-up belongs in a scope guard's destructor, never
// after a co_await.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zorbel {

class RoutineRunner;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    /// Awaiting a routine runs it, inside the awaiting one, until it ends.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }
    template <class Self = Routine>
    void operator co_await() & {
        static_assert(!std::is_same_v<Self, Self>,
                      "await a routine as a temporary: co_await Child_CR(), or co_await std::move(r)");
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

/// What a started routine reports: whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return status_ && !status_->ended; }
    explicit operator bool() const { return IsRunning(); }
    std::uint64_t id() const { return status_ ? status_->id : 0; }

    struct Status {
        std::uint64_t id = 0;
        bool ended = false;
    };

    /// Awaiting a handle waits, checking once a frame, until that routine has ended.
    struct Awaiter {
        std::shared_ptr<Status> status;
        bool await_ready() const noexcept { return !status || status->ended; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{status_}; }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::shared_ptr<Status> s) : status_(std::move(s)) {}
    std::shared_ptr<Status> status_;
};

/// The things a routine can wait for. Each must be awaited inside a started routine.
struct Wait {
    /// Waits until `seconds` of scaled game time have passed, and at least one frame.
    /// The co_await gives back the overshoot: how far past the wake time the frame landed.
    struct Seconds {
        explicit Seconds(double s) : seconds(s) {}
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        double await_resume() const noexcept;
    };
    /// As Seconds, in unscaled (real) time: for things that run while the game is paused.
    struct SecondsRealtime {
        explicit SecondsRealtime(double s) : seconds(s) {}
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        double await_resume() const noexcept;
    };
    /// Resumes in the next frame's routine phase.
    struct NextFrame {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    /// Checks the condition once a frame from the next frame on; resumes when it holds.
    struct Until {
        explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
        std::function<bool()> condition;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };
};

}  // namespace zorbel
