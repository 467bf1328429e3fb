#pragma once
// What a browser page keeps for its site: text items by name, which survive
// a reload and a killed tab (localStorage). The browser backend reaches the
// real one; tests use a map. Items are bytes here; how they travel as the
// page's strings is the backend's business.
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

class WebStorage {
public:
    virtual ~WebStorage() = default;

    /// False with `why` set when the page may keep nothing (storage switched off, a private
    /// window that refuses it); every other call then fails or finds nothing.
    virtual bool Available(std::string& why) = 0;
    /// The item's text; nullopt when there is none.
    virtual std::optional<std::string> GetItem(std::string_view name) = 0;
    /// Sets the item; false with `error` set when the browser refuses (its quota is full).
    virtual bool SetItem(std::string_view name, std::string_view value, std::string& error) = 0;
    virtual void RemoveItem(std::string_view name) = 0;
};

}  // namespace zorbel
