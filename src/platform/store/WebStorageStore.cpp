/*
 * Mirrors the player's values between memory and one JSON item of the page's storage. Construction
 * fills the memory from the item, the change hooks only note which keys differ, and Flush reads
 * the item afresh, lays the noted keys over it and writes the whole back. Both reads go through
 * ReadItem, which puts damaged parts in an item of their own before anything is overwritten. A
 * failed Flush leaves the notes in place, so the next one tries the same changes again.
 */
#include "platform/store/WebStorageStore.hpp"

#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <optional>

namespace zorbel {
namespace {

using nlohmann::json;

// A JSON value as a stored value; nullopt for one no store value can hold.
std::optional<StoredValue> FromJson(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Tested before is_number_integer, which is also true of unsigned numbers: a huge one read as
    // int64 could wrap to a negative value. 2147483648 is over INT_MAX, so it falls through to
    // nullopt.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    return std::nullopt;
}

std::string ToText(const StoredValues& values) {
    json object = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            object[key] = *number;
        else
            object[key] = std::get<std::string>(value);
    }
    // Without the replace handler dump throws on text that is not UTF-8, and one such value would
    // stop the whole save.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

WebStorageStore::WebStorageStore(WebStorage& storage, std::string itemName)
    : storage_(storage), itemName_(std::move(itemName)) {
    std::string why;
    available_ = storage_.Available(why);
    if (!available_) {
        // Returning here leaves available_ false, which makes each Flush ask the page again.
        Log::Error("The page may not keep values ({0}); they are kept in memory until a Save can store them", why);
        return;
    }
    StoredValues read;
    // An item whose damage could not be kept aside stays as it is: no Save writes over it.
    if (!ReadItem(read)) available_ = false;
    // Filled directly, without marking a key as changed, so a session that changes nothing writes
    // nothing when it ends.
    values() = std::move(read);
}

WebStorageStore::~WebStorageStore() {
    // A virtual call in a destructor runs this class's own Flush, and here the members it needs
    // are still alive.
    if (clearFirst_ || !changed_.empty()) Flush();
}

void WebStorageStore::KeepHighest(std::string_view key) { keepHighest_.emplace(key); }

// Whatever of the item cannot be read goes to an item of its own before anything is written,
// and what can be read is written back without it, so the damage is set aside exactly once.
bool WebStorageStore::ReadItem(StoredValues& values) {
    const std::optional<std::string> text = storage_.GetItem(itemName_);
    if (!text) return true;
    // With exceptions turned off, text that does not parse gives a discarded value instead of
    // throwing.
    const json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        const std::string what = parsed.is_discarded() ? "it is not JSON" : "it is not a JSON object";
        // The copy must be stored before the original is removed; if storing fails, the item stays
        // untouched.
        if (!KeepAside(*text, what)) return false;
        storage_.RemoveItem(itemName_);
        return true;
    }
    json damaged = json::object();
    for (const auto& [key, value] : parsed.items()) {
        if (std::optional<StoredValue> stored = FromJson(value))
            values.insert_or_assign(key, std::move(*stored));
        else
            damaged[key] = value;
    }
    if (damaged.empty()) return true;
    std::string keys;
    for (const auto& [key, value] : damaged.items()) keys += (keys.empty() ? "" : ", ") + key + " = " + value.dump();
    // On failure `values` already holds the readable entries, and the constructor still takes them
    // into memory.
    if (!KeepAside(damaged.dump(), "values that are neither an int nor a string: " + keys)) return false;
    std::string error;
    if (!storage_.SetItem(itemName_, ToText(values), error))
        Log::Error("Stored item {0}: could not write it back without its damaged values ({1})", itemName_, error);
    return true;
}

// Tries the stamped name, then the same with -2, -3 and so on up to -1000, so that an earlier kept
// item is not overwritten.
bool WebStorageStore::KeepAside(const std::string& damaged, const std::string& what) {
    const std::string base = itemName_ + ".corrupt-" + Files::KeepAsideStamp();
    std::string aside = base;
    for (int attempt = 2; storage_.GetItem(aside) && attempt <= 1000; ++attempt) aside = base + "-" + std::to_string(attempt);
    std::string error;
    // Looked up once more because the loop can also end with its last name taken; `error` is then
    // empty and the log says there was no free name.
    if (storage_.GetItem(aside) || !storage_.SetItem(aside, damaged, error)) {
        Log::Error("Stored item {0} is damaged ({1}) and could not be kept aside ({2}); it is left as it is and "
                   "values are kept in memory only",
                   itemName_, what, error.empty() ? "no free name" : error);
        return false;
    }
    Log::Error("Stored item {0} is damaged ({1}); kept it as {2}, and the game uses its defaults in its place",
               itemName_, what, aside);
    return true;
}

void WebStorageStore::Written(const std::string& key) { changed_.insert(key); }

// Goes into the same set as a written key; Flush tells the two apart by whether the key is still
// in values().
void WebStorageStore::Deleted(std::string_view key) { changed_.emplace(key); }

void WebStorageStore::DeletedAll() {
    // Clearing the item covers the earlier changes; keys written after this are noted anew and go
    // over the emptied item.
    changed_.clear();
    clearFirst_ = true;
}

bool WebStorageStore::SaveFailed(const std::string& message) {
    ++failedSaves_;
    Log::Error("Cannot save stored item {0} ({1}); the changes are kept for the next Save", itemName_, message);
    return false;
}

bool WebStorageStore::Flush() {
    if (!clearFirst_ && changed_.empty()) return true;
    std::string why;
    if (!available_ && !storage_.Available(why)) return SaveFailed("the page may not keep values: " + why);
    // Another tab may have saved since: its keys stay as it left them, ours go over them.
    StoredValues stored;
    if (!ReadItem(stored)) return SaveFailed("its damage could not be kept aside");
    available_ = true;
    // Emptying comes before the loop, so KeepHighest finds no floor after a DeletedAll and a lower
    // number can be written.
    if (clearFirst_) stored.clear();
    for (const std::string& key : changed_) {
        auto ours = values().find(key);
        if (ours == values().end()) {
            if (auto it = stored.find(key); it != stored.end()) stored.erase(it);
            continue;
        }
        auto theirs = stored.find(key);
        // Null when the item lacks the key or holds a string there; our value then goes in as it
        // is.
        const int* floor = theirs == stored.end() ? nullptr : std::get_if<int>(&theirs->second);
        const int* number = std::get_if<int>(&ours->second);
        // With 5 in the item and 3 here, the 5 stays in `stored` and also replaces our 3 in memory
        // below.
        if (keepHighest_.count(key) && floor && number && *number < *floor) {
            Log::Info("Stored item {0}: kept {1} at {2} instead of lowering it to {3}", itemName_, key, *floor,
                      *number);
            continue;
        }
        stored.insert_or_assign(key, ours->second);
    }
    std::string error;
    if (!storage_.SetItem(itemName_, ToText(stored), error)) return SaveFailed(error);
    // Only after a successful write: memory takes the merged result, other tabs' values included,
    // and the notes are dropped.
    values() = std::move(stored);
    changed_.clear();
    clearFirst_ = false;
    return true;
}

}  // namespace zorbel
