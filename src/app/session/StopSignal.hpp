#pragma once
#include <csignal>

namespace zorbel {

/// Turns SIGINT, SIGTERM and SIGHUP into a flag the front ends' loops read, so
/// that Ctrl-C, a kill or a closed terminal ends a run the orderly way: the
/// terminal is put back and the stored values are flushed. The previous handlers come back when it is destroyed.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    bool requested() const { return flag_ != 0; }
    /// Runs `hook` inside the handler too; it must be async-signal-safe. Null for none.
    static void SetHook(void (*hook)());

private:
    static void Handle(int signal);
    static volatile std::sig_atomic_t flag_;
    static void (*hook_)();
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
    struct sigaction previousHup_ {};
};

}  // namespace zorbel
