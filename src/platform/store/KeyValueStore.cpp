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

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = Find(key);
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

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) { Erase(key); }

void KeyValueStore::DeleteAll() { EraseAll(); }

bool KeyValueStore::Save() { return Flush(); }

}  // namespace zorbel
