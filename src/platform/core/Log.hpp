#pragma once
// The game's log: three levels, numbered "{0}" placeholders (fmt's own
// syntax), one process-wide sink. Tests swap in a LogCapture to read lines.
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <vector>

namespace zorbel {

enum class LogLevel { Info, Warning, Error };

/// Where formatted log lines go. The default sink writes through spdlog to stderr.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, const std::string& line) = 0;
};

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Sends an already formatted line; for text whose shape is only known at run time.
    static void Write(LogLevel level, const std::string& line);

    /// Replaces the sink; nullptr restores the default. Returns the previous one.
    static LogSink* SetSink(LogSink* sink);
    /// The default sink, stderr through spdlog, for a sink that passes some lines on to it.
    static LogSink& StandardError();

    /// Lines below this level are dropped before formatting reaches a sink.
    static void SetMinimumLevel(LogLevel level);
};

/// Collects every line while it lives, and puts the previous sink back when it dies.
class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, const std::string& line) override;

    std::vector<Line> Lines() const;
    /// True when some line at the level (any level when omitted) equals text.
    bool Has(const std::string& text) const;
    bool Has(LogLevel level, const std::string& text) const;
    /// True when some line contains the fragment.
    bool HasSubstring(const std::string& fragment) const;
    int Count(const std::string& text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    LogSink* previous_;
};

}  // namespace zorbel
