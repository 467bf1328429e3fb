/*
 * Spends one unit of budget per line let through, then counts the rest and remembers their highest
 * level for the closing line.
 */
#include "platform/core/LogBudget.hpp"

namespace zorbel {

LogBudget::LogBudget(std::string subject, std::size_t lines) : subject_(std::move(subject)), left_(lines) {}

LogBudget::~LogBudget() { Finish(); }

void LogBudget::Finish() {
    if (finished_) return;
    finished_ = true;
    // Drops any unspent budget, so that Take refuses lines that come after the close.
    left_ = 0;
    if (heldBack_ == 0) return;
    Log::Write(worstHeldBack_, "\u2026 and " + Thousands(heldBack_) + " more about " + subject_);
}

bool LogBudget::Take(LogLevel level) {
    if (left_ > 0) {
        --left_;
        return true;
    }
    ++heldBack_;
    if (static_cast<int>(level) > static_cast<int>(worstHeldBack_)) worstHeldBack_ = level;
    return false;
}

std::string LogBudget::Thousands(std::size_t count) {
    std::string digits = std::to_string(count);
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4, then
    // at 1.
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, ',');
    return digits;
}

}  // namespace zorbel
