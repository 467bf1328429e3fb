#pragma once
// A budget of log lines about one subject (a word file, a store file). A file of
// random bytes gives a warning for nearly every line of it, and those once wrote
// gigabytes of log in seconds; through a budget the first few are written as
// they come, the rest only counted, and one closing line says how many were held
// back ("… and 146,000 more about <file>").
#include "platform/core/Log.hpp"

#include <cstddef>
#include <string>

namespace zorbel {

class LogBudget {
public:
    /// Lines a subject gets before the rest are only counted.
    static constexpr std::size_t kDefaultLines = 20;

    explicit LogBudget(std::string subject, std::size_t lines = kDefaultLines);
    /// Finish(), if it has not been called.
    ~LogBudget();
    LogBudget(const LogBudget&) = delete;
    LogBudget& operator=(const LogBudget&) = delete;

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Take(LogLevel::Info)) Log::Info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Take(LogLevel::Warning)) Log::Warning(format, std::forward<Args>(args)...);
    }

    /// Writes the closing line when any line was held back; later lines are held back
    /// without another one.
    void Finish();

    /// How many lines were held back so far.
    std::size_t heldBack() const { return heldBack_; }

    /// A count with commas between the thousands: 146000 -> "146,000".
    static std::string Thousands(std::size_t count);

private:
    bool Take(LogLevel level);

    std::string subject_;
    std::size_t left_;
    std::size_t heldBack_ = 0;
    LogLevel worstHeldBack_ = LogLevel::Info;
    bool finished_ = false;
};

}  // namespace zorbel
