#pragma once
#include "platform/core/Log.hpp"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace zorbel {

/// Where one run's log lines go: every line into the log file of the data
/// folder, and on stderr only the lines a player has to see (warnings and
/// errors, or everything with --verbose). Lines logged before the file is
/// known are kept and written into it first, so the file holds the whole run.
/// Installed as the log's sink while it lives.
class RunLog : public LogSink {
public:
    static constexpr const char* kFileName = "zorbel.log";

    /// Starts sending the log here; lines at `echo` or above also go to the sink that was in place.
    explicit RunLog(LogLevel echo);
    ~RunLog() override;
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    /// Opens kFileName in `folder`, the last run's file kept beside it as kFileName + ".old", and
    /// writes the lines kept so far. False when it cannot be written; the lines then go only to stderr.
    bool Open(const std::filesystem::path& folder);
    /// From now on only lines at `echo` or above reach stderr (the screen game raises it while it draws).
    void SetEcho(LogLevel echo);
    LogLevel echo() const;

    void Write(LogLevel level, const std::string& line) override;

private:
    mutable std::mutex mutex_;
    LogSink* previous_;
    LogLevel echo_;
    std::ofstream file_;
    bool opened_ = false;
    // Until the file opens: what it is to start with (a run whose folder is locked never opens it).
    static constexpr std::size_t kEarlyKept = 1000;
    bool collecting_ = true;
    std::vector<std::string> early_;
};

}  // namespace zorbel
