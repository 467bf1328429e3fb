/*
 * A state machine fed one byte at a time. state_ and afterCr_ outlive the call, so a sequence or a
 * CR LF pair split between two Feed calls resumes where it stopped. In the ground state a byte
 * becomes a key, is dropped or opens a sequence, and Idle settles whatever is still open.
 */
#include "app/terminal/KeyDecoder.hpp"

namespace zorbel {

std::string Key::Name() const {
    switch (kind) {
        case Kind::Letter: return std::string(1, letter);
        case Kind::Delete: return "Delete";
        case Kind::Enter: return "Enter";
        case Kind::Escape: return "Escape";
        case Kind::ClearWord: return "Ctrl-U";
        case Kind::DeleteWord: return "Ctrl-W";
        case Kind::Resize: return "Resize";
    }
    return "?";
}

void KeyDecoder::Feed(std::string_view bytes, std::vector<Key>& keys) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (state_) {
            case State::Ground: Ground(byte, keys); break;
            case State::Escape:
                // A second Esc gives a key and leaves the state alone, so ESC ESC [ A is one
                // Escape and a swallowed arrow.
                if (byte == '[') state_ = State::Csi;
                else if (byte == 'O') state_ = State::Ss3;
                else if (byte == 0x1b) keys.push_back(Key::Of(Key::Kind::Escape));
                // Esc and one more byte is Alt with that key: nothing the game takes.
                else state_ = State::Ground;
                break;
            case State::Csi:
                // Parameters and intermediates run until a final byte; a control byte breaks the sequence off.
                if (byte >= 0x40 && byte <= 0x7e) state_ = State::Ground;
                else if (byte < 0x20) {
                    // Reset before the call, since the byte may be 0x1b: Ground then sets state_
                    // to Escape, which a later reset would undo.
                    state_ = State::Ground;
                    Ground(byte, keys);
                }
                break;
            // ESC O takes exactly one more byte, whatever it is.
            case State::Ss3: state_ = State::Ground; break;
        }
    }
}

void KeyDecoder::Idle(std::vector<Key>& keys) {
    if (state_ == State::Escape) keys.push_back(Key::Of(Key::Kind::Escape));
    state_ = State::Ground;
}

void KeyDecoder::Ground(unsigned char byte, std::vector<Key>& keys) {
    // Replaced by each byte handled here, so only an LF right after a CR is skipped: CR LF LF is
    // two Enters.
    const bool afterCr = afterCr_;
    afterCr_ = byte == '\r';
    if (byte >= 'a' && byte <= 'z') keys.push_back(Key::Letter(static_cast<char>(byte)));
    else if (byte >= 'A' && byte <= 'Z') keys.push_back(Key::Letter(static_cast<char>(byte - 'A' + 'a')));
    else if (byte == 127 || byte == 8) keys.push_back(Key::Of(Key::Kind::Delete));
    else if (byte == '\r' || (byte == '\n' && !afterCr)) keys.push_back(Key::Of(Key::Kind::Enter));
    else if (byte == 0x15) keys.push_back(Key::Of(Key::Kind::ClearWord));
    else if (byte == 0x17) keys.push_back(Key::Of(Key::Kind::DeleteWord));
    else if (byte == 0x1b) state_ = State::Escape;
}

}  // namespace zorbel
