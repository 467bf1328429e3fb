/*
 * Keeps int and string values in one map and tells the derived store of each change. Reads go
 * through Find and writes through Put, while the hooks run after the map has changed, so they see
 * the new state.
 */
#include "platform/store/KeyValueStore.hpp"

namespace zorbel {

const char* StoredKindName(StoredKind kind) {
    switch (kind) {
        case StoredKind::Int: return "int";
        case StoredKind::String: return "string";
        case StoredKind::Absent: break;
    }
    return "absent";
}

// The pointer leads into the map and is good until that key is erased.
const StoredValue* KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = Find(key);
    // Nothing is converted: after SetString("a", "5"), GetInt("a", 7) gives 7.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

StoredKind KeyValueStore::GetKind(std::string_view key) const {
    const StoredValue* value = Find(key);
    if (!value) return StoredKind::Absent;
    return std::holds_alternative<int>(*value) ? StoredKind::Int : StoredKind::String;
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Searches by view first, so a key string is built only for a new key.
void KeyValueStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // Passes the map's own key, which both branches leave in the iterator.
    Written(it->first);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    Deleted(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    DeletedAll();
}

bool KeyValueStore::Save() { return Flush(); }

}  // namespace zorbel
