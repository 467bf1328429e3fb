#include "app/session/StopSignal.hpp"

namespace zorbel {

volatile std::sig_atomic_t StopSignal::flag_ = 0;
void (*StopSignal::hook_)() = nullptr;

StopSignal::StopSignal() {
    flag_ = 0;
    struct sigaction action {};
    action.sa_handler = &StopSignal::Handle;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
    // A closed terminal: the player is gone, and what they played is saved as at any quit.
    sigaction(SIGHUP, &action, &previousHup_);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGHUP, &previousHup_, nullptr);
    hook_ = nullptr;
}

void StopSignal::SetHook(void (*hook)()) { hook_ = hook; }

void StopSignal::Handle(int) {
    flag_ = 1;
    if (hook_) hook_();
}

}  // namespace zorbel
