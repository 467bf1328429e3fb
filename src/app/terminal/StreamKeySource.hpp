#pragma once
#include "app/terminal/KeyDecoder.hpp"
#include "app/terminal/KeySource.hpp"

#include <iosfwd>

namespace zorbel {

/// The keys of an input stream that is not the process's terminal (a
/// command run in-process with a stream of its own): what the stream holds
/// is decoded as it is read, and its end ends the source.
class StreamKeySource : public KeySource {
public:
    explicit StreamKeySource(std::istream& in) : in_(in) {}
    std::vector<Key> Wait(double seconds) override;
    bool ended() const override { return ended_; }

private:
    std::istream& in_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

}  // namespace zorbel
