#pragma once
// The analytics calls as JSON lines, one object per call, so a run can be
// inspected or shipped later: appended to a file in the data folder on the
// desktop, or handed to another writer (the browser keeps them in the page's
// storage). A line that cannot be written costs an error line once, never the
// game.
#include "flow/AnalyticsSdk.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace zorbel {

class JsonLinesAnalytics final : public AnalyticsSdk {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    /// Writes one line (without its line break); false with `error` set when it could not.
    using LineWriter = std::function<bool(const std::string& line, std::string& error)>;

    /// Appends the lines to the file.
    explicit JsonLinesAnalytics(std::filesystem::path path);
    /// Hands the lines to `write`; `where` names its destination in the error line.
    JsonLinesAnalytics(LineWriter write, std::string where);
    /// The file the lines go to; empty for another writer.
    const std::filesystem::path& path() const { return path_; }

    void GameStarted(const std::optional<std::string>& levelNumber) override;
    void GameFinished(float score) override;
    void GameFinished(bool levelComplete, float score) override;
    void GameFinished(bool levelComplete, float score, const std::string& levelNumber) override;

private:
    void Append(const nlohmann::json& event);

    std::filesystem::path path_;
    LineWriter write_;
    std::string where_;
    int failures_ = 0;
};

}  // namespace zorbel
