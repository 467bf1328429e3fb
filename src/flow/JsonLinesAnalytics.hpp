#pragma once
// The analytics calls as JSON lines appended to a file in the data folder, one
// object per call, so a run can be inspected or shipped later. A file that
// cannot be written costs an error line once, never the game.
#include "flow/AnalyticsSdk.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace zorbel {

class JsonLinesAnalytics final : public AnalyticsSdk {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }

    void GameStarted(const std::optional<std::string>& levelNumber) override;
    void GameFinished(float score) override;
    void GameFinished(bool levelComplete, float score) override;
    void GameFinished(bool levelComplete, float score, const std::string& levelNumber) override;

private:
    void Append(const nlohmann::json& event);

    std::filesystem::path path_;
    int failures_ = 0;
};

}  // namespace zorbel
