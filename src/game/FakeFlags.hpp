#pragma once
// The flags shown beside the computer opponents in the bracket. Flags are
// handed out without repetition until every one has been used; then a new
// random order begins. A flag is the name of its picture.
#include "game/LayoutReader.hpp"
#include "platform/scene/Service.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorbel {

class FakeFlags : public Service<FakeFlags> {
public:
    ~FakeFlags() override;

    /// The flag pictures, designer-set.
    std::vector<std::string> sprites;

    /// The next flag of the instance; empty (no flag) when there is no instance or no picture.
    static std::string GetRandomFlag();

    /// Reads {"sprites": ["flags/...", ...]}: a non-empty list of non-empty names. Throws LayoutError.
    static std::vector<std::string> Read(const nlohmann::json& object, const std::string& file,
                                         const std::string& path = "");

    /// A new order of all the flags, from the shared source as it stands (a reseeded one deals
    /// the same order again).
    void Restart() { Refill(); }

    /// The positions of sprites not yet handed out, in random order.
    const std::vector<int>& index() const { return index_; }

protected:
    /// Fills and shuffles the order and becomes the instance.
    void Awake() override;

private:
    std::string NextFlag();
    void Refill();
    std::vector<int> index_;
};

}  // namespace zorbel
