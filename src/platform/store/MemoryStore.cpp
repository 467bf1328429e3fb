#include "platform/store/MemoryStore.hpp"

namespace zorbel {

const StoredValue* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemoryStore::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::EraseAll() { values_.clear(); }

bool MemoryStore::Flush() {
    ++saveCount_;
    saved_ = values_;
    return true;
}

}  // namespace zorbel
