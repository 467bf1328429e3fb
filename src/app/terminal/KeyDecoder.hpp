#pragma once
#include "app/terminal/Key.hpp"

#include <string_view>
#include <vector>

namespace zorbel {

/// Turns the bytes a terminal sends into keys. Arrows, function keys, Home,
/// End and the like arrive as escape sequences (ESC [ … or ESC O …) and are
/// swallowed whole, even when a read cuts one in two; only an Esc that
/// nothing follows is the Esc key, which is why the reader must say when the
/// line has gone quiet. Upper-case letters type their lower case, CR LF is
/// one Enter, and bytes the game has no use for are dropped.
class KeyDecoder {
public:
    /// Decodes `bytes` in order, appending the keys they complete to `keys`.
    void Feed(std::string_view bytes, std::vector<Key>& keys);
    /// Nothing more came for a moment: a waiting Esc is the Esc key, a cut sequence is dropped.
    void Idle(std::vector<Key>& keys);
    /// True while an Esc or a sequence waits for its next byte.
    bool pending() const { return state_ != State::Ground; }

private:
    enum class State { Ground, Escape, Csi, Ss3 };

    void Ground(unsigned char byte, std::vector<Key>& keys);

    State state_ = State::Ground;
    bool afterCr_ = false;
};

}  // namespace zorbel
