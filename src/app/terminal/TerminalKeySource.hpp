#pragma once
#include "app/terminal/KeyDecoder.hpp"
#include "app/terminal/KeySource.hpp"

namespace zorbel {

/// The keys read from a file descriptor (the terminal, or whatever stands in
/// for it: a pipe, a file), decoded as they come. End of input (a read of
/// nothing, the terminal hung up) ends the source, so that the game quits
/// instead of waiting on a line nobody will type on.
class TerminalKeySource : public KeySource {
public:
    /// How long an Esc waits for the rest of a sequence before it counts as the Esc key.
    static constexpr double escapeWait = 0.03;
    /// The longest single wait, so that a stop signal is seen soon whatever the caller asked for.
    static constexpr double longestWait = 0.05;

    explicit TerminalKeySource(int fd) : fd_(fd) {}
    std::vector<Key> Wait(double seconds) override;
    bool ended() const override { return ended_; }

private:
    bool Read(double seconds, std::vector<Key>& keys);

    int fd_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

}  // namespace zorbel
