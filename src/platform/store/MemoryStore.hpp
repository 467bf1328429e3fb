#pragma once
// A key-value store that lives in memory, for tests. It keeps the rules of every
// store, and remembers what the last Save() would have made durable, so a test can
// assert that a flush happened (SaveCount) and can play a crash (DiscardUnsaved)
// without a file or a second process.
#include "platform/store/KeyValueStore.hpp"

namespace zorbel {

class MemoryStore final : public KeyValueStore {
public:
    MemoryStore() = default;

    /// How many times Save() has been called, whether or not anything had changed.
    int SaveCount() const { return saveCount_; }
    /// True when the values differ from what the last Save() left.
    bool HasUnsavedChanges() const { return values() != saved_; }
    /// Puts back what the last Save() left, as a crash and a restart would.
    void DiscardUnsaved() { values() = saved_; }

protected:
    bool Flush() override;

private:
    StoredValues saved_;
    int saveCount_ = 0;
};

}  // namespace zorbel
