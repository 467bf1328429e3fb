#include "flow/JsonLinesAnalytics.hpp"

#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <unistd.h>

namespace zorbel {

namespace {

bool AppendToFile(const std::filesystem::path& path, const std::string& line, std::string& problem) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::string text = line + '\n';
    // Never through a link planted at the name, never waiting on a pipe there.
    const int fd = Files::OpenForAppending(path, problem);
    if (fd < 0) return false;
    // One write: O_APPEND puts the whole line at the end, even beside another writer.
    const ssize_t written = ::write(fd, text.data(), text.size());
    const int error = errno;
    if (::close(fd) == 0 && written == static_cast<ssize_t>(text.size())) return true;
    problem = written < 0 ? std::strerror(error) : "the line was cut short";
    return false;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path path)
    : path_(std::move(path)),
      write_([this](const std::string& line, std::string& error) { return AppendToFile(path_, line, error); }),
      where_("file " + path_.string()) {}

JsonLinesAnalytics::JsonLinesAnalytics(LineWriter write, std::string where)
    : write_(std::move(write)), where_(std::move(where)) {}

void JsonLinesAnalytics::Append(const nlohmann::json& event) {
    nlohmann::json line = event;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::string error;
    if (write_(line.dump(), error)) return;
    ++failures_;
    // Once a run: the game goes on without the lines, and a full disk would fill the log too.
    if (failures_ == 1)
        Log::Error("Analytics {0} cannot be written ({1}); the game goes on without its lines", where_, error);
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
