/*
 * Filters lines by level, makes them printable and hands them to one process-wide sink, falling
 * back to a spdlog logger on stderr. The sink pointer and the minimum level are atomics, so other
 * threads may log while they change. The sink is not owned: whoever sets it must keep it alive
 * until it is replaced and no write still uses it. LogCapture installs itself for its own lifetime
 * and guards its lines with a mutex.
 */
#include "platform/core/Log.hpp"

#include "platform/core/Printable.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace zorbel {
namespace {

class SpdlogSink : public LogSink {
public:
    // spdlog registers the name and throws if it is taken, so a second SpdlogSink would fail; the
    // static in DefaultSink keeps it to one.
    SpdlogSink() : logger_(spdlog::stderr_color_mt("zorbel")) { logger_->set_pattern("[%l] %v"); }
    void Write(LogLevel level, const std::string& line) override {
        switch (level) {
            case LogLevel::Info: logger_->info(line); break;
            case LogLevel::Warning: logger_->warn(line); break;
            case LogLevel::Error: logger_->error(line); break;
        }
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
};

LogSink& DefaultSink() {
    static SpdlogSink sink;
    return sink;
}

std::atomic<LogSink*> currentSink{nullptr};
std::atomic<int> minimumLevel{0};

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (static_cast<int>(level) < minimumLevel.load()) return;
    LogSink* sink = currentSink.load();
    // A line may quote a file's bytes (a word list of random bytes, a key read from a damaged
    // store); written raw, control characters would drive the terminal the log goes to.
    (sink ? *sink : DefaultSink()).Write(level, Printable(line));
}

// One atomic step returns the old sink, or nullptr if the default was in use, which can be passed
// back to restore it.
LogSink* Log::SetSink(LogSink* sink) { return currentSink.exchange(sink); }

LogSink& Log::StandardError() { return DefaultSink(); }

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = static_cast<int>(level); }

LogCapture::LogCapture() : previous_(Log::SetSink(this)) {}

// Nested captures must end in reverse order, or a sink that has already gone is put back.
LogCapture::~LogCapture() { Log::SetSink(previous_); }

// Lines arriving through Log::Write are already escaped, so a tab is stored, and must be searched
// for, as \x09.
void LogCapture::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, line});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Takes no lock here, because Count locks the same non-recursive mutex.
bool LogCapture::Has(const std::string& text) const { return Count(text) > 0; }

bool LogCapture::Has(LogLevel level, const std::string& text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

bool LogCapture::HasSubstring(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace zorbel
