#pragma once
#include "app/terminal/Key.hpp"

#include <vector>

namespace zorbel {

/// Where the console front ends get their keys: the terminal, a stream, or
/// a test's script. The runner asks once a frame and hands the keys on in
/// the order they came.
class KeySource {
public:
    virtual ~KeySource() = default;
    /// Waits at most `seconds` of real time for keys and returns those that came, oldest first.
    virtual std::vector<Key> Wait(double seconds) = 0;
    /// True once the input has ended and no key will ever come again.
    virtual bool ended() const = 0;
};

}  // namespace zorbel
