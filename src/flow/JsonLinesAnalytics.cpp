#include "flow/JsonLinesAnalytics.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

namespace zorbel {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLinesAnalytics::Append(const nlohmann::json& event) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    nlohmann::json line = event;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // The line sits in the stream's buffer until the flush: a full disk shows only there.
    out << line.dump() << '\n';
    out.flush();
    if (out) return;
    const int error = errno;
    ++failures_;
    // Once a run: the game goes on without the lines, and a full disk would fill the log too.
    if (failures_ == 1)
        Log::Error("Analytics file {0} cannot be written ({1}); the game goes on without its lines", path_.string(),
                   error ? std::strerror(error) : "write failed");
}

void JsonLinesAnalytics::GameStarted(const std::optional<std::string>& levelNumber) {
    nlohmann::json e{{"event", "game_started"}};
    if (levelNumber) e["level"] = *levelNumber;
    Append(e);
}

void JsonLinesAnalytics::GameFinished(float score) { Append({{"event", "game_finished"}, {"score", score}}); }

void JsonLinesAnalytics::GameFinished(bool levelComplete, float score) {
    Append({{"event", "game_finished"}, {"complete", levelComplete}, {"score", score}});
}

void JsonLinesAnalytics::GameFinished(bool levelComplete, float score, const std::string& levelNumber) {
    Append({{"event", "game_finished"}, {"complete", levelComplete}, {"score", score}, {"level", levelNumber}});
}

}  // namespace zorbel
