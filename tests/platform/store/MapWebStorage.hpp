#pragma once
// The page's storage for tests: a map, with a quota that a test can make full
// and a switch for a page that may keep nothing.
#include "platform/store/WebStorage.hpp"

#include <map>

namespace zorbel::store_test {

class MapWebStorage : public WebStorage {
public:
    std::map<std::string, std::string, std::less<>> items;
    bool available = true;
    bool full = false;
    int writes = 0;

    bool Available(std::string& why) override {
        if (!available) why = "storage is switched off";
        return available;
    }
    std::optional<std::string> GetItem(std::string_view name) override {
        auto it = items.find(name);
        if (!available || it == items.end()) return std::nullopt;
        return it->second;
    }
    bool SetItem(std::string_view name, std::string_view value, std::string& error) override {
        if (!available || full) {
            error = available ? "the quota is full" : "storage is switched off";
            return false;
        }
        ++writes;
        items.insert_or_assign(std::string(name), std::string(value));
        return true;
    }
    void RemoveItem(std::string_view name) override {
        if (auto it = items.find(name); available && it != items.end()) items.erase(it);
    }
};

}  // namespace zorbel::store_test
