#pragma once
// The player's stored values in the browser: one item of the page's storage
// ("zorbel.prefs") holding a JSON object of keys to numbers and strings. One
// item is written whole by each Save, so a killed tab keeps either the last
// Save or the one before, never half of one.
//
// The rules are the SQLite store's. The item is the player's progress, so
// nothing here drops what it cannot read: an item that is not a JSON object is
// kept aside whole ("zorbel.prefs.corrupt-<time>") and the game starts from its
// defaults; a value that is neither an int nor a string (a fraction, a number
// out of the int range, true, null, a list) is kept aside the same way, under a
// name of its own holding the damaged values as an object, and its key reads
// as absent, so the game uses its default. Each is an error line naming both
// items. Storage the page may not use, or that refuses a write (its quota), is
// an error line: the values are kept in memory and Save() returns false until
// one succeeds.
//
// Two tabs of the game share the item. A Save reads it first and writes only
// the keys this store changed since its last Save, so another tab's progress
// in the keys this one left alone is kept, and a KeepHighest key is never
// written lower than the item holds.
//
// Text must be UTF-8 to be kept exactly: bytes that are not are stored as the
// replacement character.
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/WebStorage.hpp"

#include <set>
#include <string>
#include <string_view>

namespace zorbel {

class WebStorageStore final : public KeyValueStore {
public:
    static constexpr std::string_view kDefaultItemName = "zorbel.prefs";

    /// Reads the item (keeping aside what is damaged, see above). `storage` must outlive the store.
    explicit WebStorageStore(WebStorage& storage, std::string itemName = std::string(kDefaultItemName));
    /// Saves what is still unsaved, as an orderly quit does.
    ~WebStorageStore() override;

    const std::string& itemName() const { return itemName_; }
    /// How many Saves have failed since the store was made.
    int FailedSaves() const { return failedSaves_; }
    /// Marks an int key that only ever grows (the player's level): a Save never writes it
    /// lower than the item holds, whichever tab wrote that.
    void KeepHighest(std::string_view key);

protected:
    void Written(const std::string& key) override;
    void Deleted(std::string_view key) override;
    void DeletedAll() override;
    bool Flush() override;

private:
    using KeySet = std::set<std::string, std::less<>>;
    /// What the item holds now, its damaged parts kept aside first; false when it could not be read.
    bool ReadItem(StoredValues& values);
    bool KeepAside(const std::string& damaged, const std::string& what);
    bool SaveFailed(const std::string& message);

    WebStorage& storage_;
    std::string itemName_;
    KeySet changed_;
    KeySet keepHighest_;
    bool clearFirst_ = false;
    bool available_ = false;
    int failedSaves_ = 0;
};

}  // namespace zorbel
