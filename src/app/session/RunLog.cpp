/*
 * Sends each log line to a file and, from a set level up, on to the sink it replaced. The
 * constructor installs the object and the destructor puts the former sink back. Write keeps lines
 * in memory until Open has settled whether there is a file; one mutex guards that switch, so a
 * line logged meanwhile lands after the kept ones.
 */
#include "app/session/RunLog.hpp"

#include <system_error>

namespace zorbel {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

RunLog::RunLog(LogLevel echo) : previous_(Log::SetSink(this)), echo_(echo) {}

RunLog::~RunLog() { Log::SetSink(previous_); }

bool RunLog::Open(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, folder / (std::string(kFileName) + ".old"), ec);
    std::lock_guard lock(mutex_);
    file_.open(path, std::ios::out | std::ios::trunc);
    opened_ = file_.is_open();
    if (opened_) {
        for (const std::string& line : early_) file_ << line << '\n';
        file_.flush();
    }
    // On failure too: the kept lines are dropped and collecting ends, so memory does not fill for
    // a file that never opened.
    early_.clear();
    collecting_ = false;
    return opened_;
}

void RunLog::SetEcho(LogLevel echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

LogLevel RunLog::echo() const {
    std::lock_guard lock(mutex_);
    return echo_;
}

void RunLog::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    std::string entry = std::string("[") + LevelName(level) + "] " + line;
    if (opened_) {
        // Line by line, so that what led up to a crash is in the file.
        file_ << entry << '\n';
        file_.flush();
    } else if (collecting_ && early_.size() < kEarlyKept) {
        // Past kEarlyKept lines, later ones are only echoed.
        early_.push_back(std::move(entry));
    }
    if (static_cast<int>(level) >= static_cast<int>(echo_)) (previous_ ? *previous_ : Log::StandardError()).Write(level, line);
}

}  // namespace zorbel
