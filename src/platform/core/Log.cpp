#include "platform/core/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace zorbel {
namespace {

class SpdlogSink : public LogSink {
public:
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

// Length of the well-formed UTF-8 sequence at text[pos] that is not a control
// character (C1 controls are two-byte sequences too), or 0.
std::size_t PrintableSequence(const std::string& text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(pos);
    std::size_t length = 0;
    char32_t code = 0;
    if (b >= 0xC2 && b <= 0xDF) length = 2, code = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) length = 3, code = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) length = 4, code = b & 0x07;
    else return 0;
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code <= 0x9F))
        return 0;
    return length;
}

// A line may quote a file's bytes (a word list of random bytes, a key read from a damaged
// store); written raw, control characters would drive the terminal the log goes to.
std::string Escaped(const std::string& line) {
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7F;
    });
    if (plain) return line;
    std::string out;
    out.reserve(line.size() + 16);
    for (std::size_t pos = 0; pos < line.size();) {
        const auto b = static_cast<unsigned char>(line[pos]);
        if ((b >= 0x20 && b < 0x7F) || b == '\t') {
            out.push_back(static_cast<char>(b));
            ++pos;
        } else if (const std::size_t length = b >= 0x80 ? PrintableSequence(line, pos) : 0) {
            out.append(line, pos, length);
            pos += length;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0xF]);
            ++pos;
        }
    }
    return out;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (static_cast<int>(level) < minimumLevel.load()) return;
    LogSink* sink = currentSink.load();
    (sink ? *sink : DefaultSink()).Write(level, Escaped(line));
}

LogSink* Log::SetSink(LogSink* sink) { return currentSink.exchange(sink); }

LogSink& Log::StandardError() { return DefaultSink(); }

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = static_cast<int>(level); }

LogCapture::LogCapture() : previous_(Log::SetSink(this)) {}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

void LogCapture::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, line});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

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
