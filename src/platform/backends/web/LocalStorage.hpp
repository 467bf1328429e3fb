#pragma once
// The page's localStorage as the store's WebStorage. The store's bytes travel
// as a string of one character per byte (0 to 255) each way, so no byte is
// lost to a text encoding; a character above 255 (an item some other page
// code wrote) reads as its UTF-8 bytes.
#include "platform/store/WebStorage.hpp"

namespace zorbel {

class LocalStorage final : public WebStorage {
public:
    bool Available(std::string& why) override;
    std::optional<std::string> GetItem(std::string_view name) override;
    bool SetItem(std::string_view name, std::string_view value, std::string& error) override;
    void RemoveItem(std::string_view name) override;
};

}  // namespace zorbel
