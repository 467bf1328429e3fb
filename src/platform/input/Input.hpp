#pragma once
// What the front end read from the physical devices for the coming frame: the
// two movement axes, the keys pressed and the text typed. The front end fills
// it before World::Step; the world clears the per-frame part after the frame.
#include <map>
#include <set>
#include <string>

namespace zorbel {

enum class KeyCode { None, Backspace, Return, Escape, Space, Letter };

class Input {
public:
    /// The axis value, or 0 for an axis the front end never set.
    float GetAxis(const std::string& name) const;
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }

    /// Letters and other characters typed during this frame, in order.
    const std::string& inputString() const { return typed_; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }

    void Type(char c) { typed_.push_back(c); }
    void Press(KeyCode key) { down_.insert(key); }

    /// Forgets the frame's keys and text; the axes keep their values.
    void EndFrame() {
        typed_.clear();
        down_.clear();
    }

private:
    std::map<std::string, float> axes_;
    std::string typed_;
    std::set<KeyCode> down_;
};

}  // namespace zorbel
