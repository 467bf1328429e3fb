#pragma once
// The player's stored values: integers and strings by key, held until Save()
// makes them durable. The rules below are the same for every store and are
// written once, here, so the file-backed store and the one the tests use cannot
// drift apart:
//  - a key holds one value, an int or a string; setting either type replaces
//    whatever the key held before, of either type;
//  - reading a key with the other type's getter gives the caller's default, just
//    as an absent key does; GetKind() tells the three cases apart for a caller
//    that must notice a value stored with the wrong type;
//  - keys are compared byte for byte: case matters, and "" is a key like any other;
//  - a write is durable only once a later Save() has returned true; a crash
//    before that may lose it, but never leaves half of one Save on disk.
// A store is used from the game thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zorbel {

/// What a key holds at the moment.
enum class StoredKind { Absent, Int, String };

/// "absent", "int" or "string", for log lines.
const char* StoredKindName(StoredKind kind);

/// One stored value; the alternative is its kind.
using StoredValue = std::variant<int, std::string>;

/// Every key a store holds, ordered, looked up by string_view without a copy.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The int under key; defaultValue when the key is absent or holds a string.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// The string under key; defaultValue when the key is absent or holds an int.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Whether the key holds an int, a string, or nothing.
    StoredKind GetKind(std::string_view key) const;
    /// True when the key holds a value of either kind.
    bool HasKey(std::string_view key) const;

    /// Stores an int under key, replacing a value of either kind; durable after Save().
    void SetInt(std::string_view key, int value);
    /// Stores a string under key, replacing a value of either kind; durable after Save().
    void SetString(std::string_view key, std::string_view value);
    /// Removes the key; an absent key is fine. Durable after Save().
    void DeleteKey(std::string_view key);
    /// Removes every key. Durable after Save().
    void DeleteAll();

    /// Makes every write since the last Save durable, all of them or none. True when
    /// they are (also when there was nothing to write); false after an error line,
    /// with the writes still held for the next Save.
    bool Save();

protected:
    KeyValueStore() = default;

    /// Every value the store holds now, saved or not; the one map every kind of store reads from.
    StoredValues& values() { return values_; }
    const StoredValues& values() const { return values_; }

    /// After `key` was set; a store that writes a file marks it for the next Save.
    virtual void Written(const std::string&) {}
    /// After `key` was deleted, whether or not it held a value.
    virtual void Deleted(std::string_view) {}
    /// After every key was deleted.
    virtual void DeletedAll() {}
    virtual bool Flush() = 0;

private:
    const StoredValue* Find(std::string_view key) const;
    void Put(std::string_view key, StoredValue value);

    StoredValues values_;
};

}  // namespace zorbel
