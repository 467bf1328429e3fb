#pragma once
#include "app/terminal/KeySource.hpp"

namespace zorbel {

/// No keyboard at all: a game played by its input script alone, whose
/// standard input was the script or has ended. It never ends, so the run
/// goes on until `--levels` levels are done or a stop signal; it waits as
/// asked, so the runner keeps the clock's pace instead of spinning.
class NoKeySource : public KeySource {
public:
    std::vector<Key> Wait(double seconds) override;
    bool ended() const override { return false; }
};

}  // namespace zorbel
